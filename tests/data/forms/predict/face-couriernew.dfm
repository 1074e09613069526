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
  object CourierNew0: TKorvoLabel
    Left = 10
    Top = 10
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '1'
    HtmlFont.Default = []
  end
  object CourierNew1: TKorvoLabel
    Left = 10
    Top = 70
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '2'
    HtmlFont.Default = []
  end
  object CourierNew2: TKorvoLabel
    Left = 10
    Top = 130
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '3'
    HtmlFont.Default = []
  end
  object CourierNew3: TKorvoLabel
    Left = 10
    Top = 190
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '4'
    HtmlFont.Default = []
  end
  object CourierNew4: TKorvoLabel
    Left = 10
    Top = 250
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '5'
    HtmlFont.Default = []
  end
  object CourierNew5: TKorvoLabel
    Left = 10
    Top = 310
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '6'
    HtmlFont.Default = []
  end
  object CourierNew6: TKorvoLabel
    Left = 10
    Top = 370
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '7'
    HtmlFont.Default = []
  end
  object CourierNew7: TKorvoLabel
    Left = 10
    Top = 430
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object CourierNew8: TKorvoLabel
    Left = 10
    Top = 490
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Quick brown fox'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '+1'
    HtmlFont.Default = []
  end
  object CourierNewBold: TKorvoLabel
    Left = 300
    Top = 10
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Bold and italic'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '2'
    HtmlFont.FontStyle = [fsBold, fsItalic]
    HtmlFont.Default = []
  end
end
