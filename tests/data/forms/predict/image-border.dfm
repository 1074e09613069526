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
  object Framed: TKorvoImage
    Left = 10
    Top = 10
    Width = 60
    Height = 40
    AutoSize = False
    CellFormat.AlignV = vaTop
    Image = 'missing.png'
    AltText = ''
    Stretch = True
    Border = 2
  end
  object Beside: TKorvoCell
    Left = 80
    Top = 10
    Width = 40
    Height = 40
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
  object Plain: TKorvoImage
    Left = 10
    Top = 60
    Width = 60
    Height = 40
    AutoSize = False
    CellFormat.AlignV = vaTop
    Image = 'missing.png'
    AltText = ''
    Stretch = True
    Border = 0
  end
end
