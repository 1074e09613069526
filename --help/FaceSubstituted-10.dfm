object BenchForm: TForm
  ClientWidth = 480
  ClientHeight = 90
  object Generator: TKorvoHtmlGenerator
  end
  object Label1: TKorvoLabel
    Left = 0
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 1'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label2: TKorvoLabel
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 2'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label3: TKorvoLabel
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 3'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label4: TKorvoLabel
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 4'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label5: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 5'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label6: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 6'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label7: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 7'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label8: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 8'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label9: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 9'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label10: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 10'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
end
