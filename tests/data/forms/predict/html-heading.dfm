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
  object Heading: TKorvoGenericControl
    Left = 10
    Top = 10
    Width = 200
    Height = 30
    Caption = '<h1>Title</h1>'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Below: TKorvoCell
    Left = 10
    Top = 50
    Width = 200
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
