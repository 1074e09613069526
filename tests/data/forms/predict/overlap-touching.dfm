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
  object Left: TKorvoCell
    Left = 10
    Top = 10
    Width = 50
    Height = 40
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
  object Right: TKorvoCell
    Left = 60
    Top = 10
    Width = 50
    Height = 40
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clRed
    CellFormat.ParentColor = False
  end
end
