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
  object BigHtml: TKorvoGenericControl
    Left = 10
    Top = 10
    Width = 120
    Height = 30
    Caption = 'Large text'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Arial'
    HtmlFont.FontSize = '5'
    HtmlFont.Default = []
  end
  object Below: TKorvoCell
    Left = 10
    Top = 50
    Width = 120
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
