object PredictForm: TForm
  ClientHeight = 300
  ClientWidth = 400
  Color = clWhite
  object Generator: TKorvoHtmlGenerator
    CenterPage = False
  end
  object Header: TKorvoHeader
    Priority = 0
    RefreshSeconds = 0
    PreventCache = False
  end
  object Roomy: TKorvoLabel
    Left = 10
    Top = 10
    Width = 90
    Height = 80
    AutoSize = False
    Caption = 'one two three four five six seven'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Below: TKorvoCell
    Left = 10
    Top = 100
    Width = 90
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
