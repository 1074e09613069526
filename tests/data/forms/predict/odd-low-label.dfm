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
  object LowLabel: TKorvoLabel
    Left = 10
    Top = 10
    Width = 40
    Height = 10
    AutoSize = False
    Caption = 'Low'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Beside: TKorvoCell
    Left = 60
    Top = 10
    Width = 40
    Height = 10
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
