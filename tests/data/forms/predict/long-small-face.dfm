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
  object SmallFace: TKorvoLabel
    Left = 10
    Top = 10
    Width = 93
    Height = 12
    AutoSize = False
    Caption = 'WWWWWWWWWW'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Beside: TKorvoCell
    Left = 110
    Top = 10
    Width = 40
    Height = 12
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
