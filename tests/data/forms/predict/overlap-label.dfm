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
  object Under: TKorvoCell
    Left = 10
    Top = 10
    Width = 100
    Height = 40
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
  object Over: TKorvoLabel
    Left = 20
    Top = 20
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'On top'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
end
