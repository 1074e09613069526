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
  object Helvetica0: TKorvoLabel
    Left = 10
    Top = 10
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '1'
    HtmlFont.Default = []
  end
  object Helvetica1: TKorvoLabel
    Left = 10
    Top = 70
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '2'
    HtmlFont.Default = []
  end
  object Helvetica2: TKorvoLabel
    Left = 10
    Top = 130
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '3'
    HtmlFont.Default = []
  end
  object Helvetica3: TKorvoLabel
    Left = 10
    Top = 190
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '4'
    HtmlFont.Default = []
  end
  object Helvetica4: TKorvoLabel
    Left = 10
    Top = 250
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '5'
    HtmlFont.Default = []
  end
  object Helvetica5: TKorvoLabel
    Left = 10
    Top = 310
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '6'
    HtmlFont.Default = []
  end
  object Helvetica6: TKorvoLabel
    Left = 10
    Top = 370
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '7'
    HtmlFont.Default = []
  end
  object Helvetica7: TKorvoLabel
    Left = 10
    Top = 430
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Helvetica8: TKorvoLabel
    Left = 10
    Top = 490
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '+1'
    HtmlFont.Default = []
  end
  object HelveticaBold: TKorvoLabel
    Left = 300
    Top = 10
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Bold and italic'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Helvetica'
    HtmlFont.FontSize = '2'
    HtmlFont.FontStyle = [fsBold, fsItalic]
    HtmlFont.Default = []
  end
end
