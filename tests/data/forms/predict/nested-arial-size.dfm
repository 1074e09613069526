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
  object Box: TKorvoPanel
    Left = 10
    Top = 10
    Width = 200
    Height = 60
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clSilver
    CellFormat.ParentColor = False
    object SmallArial: TKorvoLabel
      Left = 10
      Top = 10
      Width = 0
      Height = 0
      AutoSize = True
      Caption = 'Sized in points, drawn in pixels'
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      HtmlFont.FontColor = clBlack
      HtmlFont.FontName = 'Arial'
      HtmlFont.FontSize = '-2'
      HtmlFont.Default = []
    end
    object BoxCell: TKorvoCell
      Left = 10
      Top = 30
      Width = 100
      Height = 20
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clLime
      CellFormat.ParentColor = False
    end
  end
  object Below: TKorvoCell
    Left = 10
    Top = 80
    Width = 200
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
