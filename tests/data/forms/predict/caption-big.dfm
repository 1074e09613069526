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
  object BigPart: TKorvoLabel
    Left = 10
    Top = 10
    Width = 0
    Height = 0
    AutoSize = True
    Caption = '<big>Larger</big> text'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Beside: TKorvoCell
    Left = 200
    Top = 10
    Width = 40
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
