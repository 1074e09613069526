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
  object TallHtml: TKorvoGenericControl
    Left = 10
    Top = 10
    Width = 100
    Height = 40
    Caption = 'one<br>two<br>three'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Below: TKorvoCell
    Left = 10
    Top = 60
    Width = 100
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
