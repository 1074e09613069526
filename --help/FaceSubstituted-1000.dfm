object BenchForm: TForm
  ClientWidth = 3840
  ClientHeight = 960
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
    Left = 480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 5'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label6: TKorvoLabel
    Left = 600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 6'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label7: TKorvoLabel
    Left = 720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 7'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label8: TKorvoLabel
    Left = 840
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 8'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label9: TKorvoLabel
    Left = 960
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 9'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label10: TKorvoLabel
    Left = 1080
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 10'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label11: TKorvoLabel
    Left = 1200
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 11'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label12: TKorvoLabel
    Left = 1320
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 12'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label13: TKorvoLabel
    Left = 1440
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 13'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label14: TKorvoLabel
    Left = 1560
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 14'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label15: TKorvoLabel
    Left = 1680
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 15'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label16: TKorvoLabel
    Left = 1800
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 16'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label17: TKorvoLabel
    Left = 1920
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 17'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label18: TKorvoLabel
    Left = 2040
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 18'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label19: TKorvoLabel
    Left = 2160
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 19'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label20: TKorvoLabel
    Left = 2280
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 20'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label21: TKorvoLabel
    Left = 2400
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 21'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label22: TKorvoLabel
    Left = 2520
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 22'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label23: TKorvoLabel
    Left = 2640
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 23'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label24: TKorvoLabel
    Left = 2760
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 24'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label25: TKorvoLabel
    Left = 2880
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 25'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label26: TKorvoLabel
    Left = 3000
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 26'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label27: TKorvoLabel
    Left = 3120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 27'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label28: TKorvoLabel
    Left = 3240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 28'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label29: TKorvoLabel
    Left = 3360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 29'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label30: TKorvoLabel
    Left = 3480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 30'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label31: TKorvoLabel
    Left = 3600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 31'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label32: TKorvoLabel
    Left = 3720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 32'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label33: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 33'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label34: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 34'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label35: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 35'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label36: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 36'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label37: TKorvoLabel
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 37'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label38: TKorvoLabel
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 38'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label39: TKorvoLabel
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 39'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label40: TKorvoLabel
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 40'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label41: TKorvoLabel
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 41'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label42: TKorvoLabel
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 42'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label43: TKorvoLabel
    Left = 1200
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 43'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label44: TKorvoLabel
    Left = 1320
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 44'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label45: TKorvoLabel
    Left = 1440
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 45'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label46: TKorvoLabel
    Left = 1560
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 46'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label47: TKorvoLabel
    Left = 1680
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 47'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label48: TKorvoLabel
    Left = 1800
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 48'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label49: TKorvoLabel
    Left = 1920
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 49'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label50: TKorvoLabel
    Left = 2040
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 50'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label51: TKorvoLabel
    Left = 2160
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 51'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label52: TKorvoLabel
    Left = 2280
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 52'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label53: TKorvoLabel
    Left = 2400
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 53'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label54: TKorvoLabel
    Left = 2520
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 54'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label55: TKorvoLabel
    Left = 2640
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 55'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label56: TKorvoLabel
    Left = 2760
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 56'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label57: TKorvoLabel
    Left = 2880
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 57'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label58: TKorvoLabel
    Left = 3000
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 58'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label59: TKorvoLabel
    Left = 3120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 59'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label60: TKorvoLabel
    Left = 3240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 60'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label61: TKorvoLabel
    Left = 3360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 61'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label62: TKorvoLabel
    Left = 3480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 62'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label63: TKorvoLabel
    Left = 3600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 63'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label64: TKorvoLabel
    Left = 3720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 64'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label65: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 65'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label66: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 66'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label67: TKorvoLabel
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 67'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label68: TKorvoLabel
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 68'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label69: TKorvoLabel
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 69'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label70: TKorvoLabel
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 70'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label71: TKorvoLabel
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 71'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label72: TKorvoLabel
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 72'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label73: TKorvoLabel
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 73'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label74: TKorvoLabel
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 74'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label75: TKorvoLabel
    Left = 1200
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 75'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label76: TKorvoLabel
    Left = 1320
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 76'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label77: TKorvoLabel
    Left = 1440
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 77'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label78: TKorvoLabel
    Left = 1560
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 78'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label79: TKorvoLabel
    Left = 1680
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 79'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label80: TKorvoLabel
    Left = 1800
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 80'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label81: TKorvoLabel
    Left = 1920
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 81'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label82: TKorvoLabel
    Left = 2040
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 82'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label83: TKorvoLabel
    Left = 2160
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 83'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label84: TKorvoLabel
    Left = 2280
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 84'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label85: TKorvoLabel
    Left = 2400
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 85'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label86: TKorvoLabel
    Left = 2520
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 86'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label87: TKorvoLabel
    Left = 2640
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 87'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label88: TKorvoLabel
    Left = 2760
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 88'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label89: TKorvoLabel
    Left = 2880
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 89'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label90: TKorvoLabel
    Left = 3000
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 90'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label91: TKorvoLabel
    Left = 3120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 91'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label92: TKorvoLabel
    Left = 3240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 92'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label93: TKorvoLabel
    Left = 3360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 93'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label94: TKorvoLabel
    Left = 3480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 94'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label95: TKorvoLabel
    Left = 3600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 95'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label96: TKorvoLabel
    Left = 3720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 96'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label97: TKorvoLabel
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 97'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label98: TKorvoLabel
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 98'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label99: TKorvoLabel
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 99'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label100: TKorvoLabel
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 100'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label101: TKorvoLabel
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 101'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label102: TKorvoLabel
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 102'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label103: TKorvoLabel
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 103'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label104: TKorvoLabel
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 104'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label105: TKorvoLabel
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 105'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label106: TKorvoLabel
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 106'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label107: TKorvoLabel
    Left = 1200
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 107'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label108: TKorvoLabel
    Left = 1320
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 108'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label109: TKorvoLabel
    Left = 1440
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 109'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label110: TKorvoLabel
    Left = 1560
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 110'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label111: TKorvoLabel
    Left = 1680
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 111'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label112: TKorvoLabel
    Left = 1800
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 112'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label113: TKorvoLabel
    Left = 1920
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 113'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label114: TKorvoLabel
    Left = 2040
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 114'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label115: TKorvoLabel
    Left = 2160
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 115'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label116: TKorvoLabel
    Left = 2280
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 116'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label117: TKorvoLabel
    Left = 2400
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 117'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label118: TKorvoLabel
    Left = 2520
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 118'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label119: TKorvoLabel
    Left = 2640
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 119'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label120: TKorvoLabel
    Left = 2760
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 120'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label121: TKorvoLabel
    Left = 2880
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 121'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label122: TKorvoLabel
    Left = 3000
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 122'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label123: TKorvoLabel
    Left = 3120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 123'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label124: TKorvoLabel
    Left = 3240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 124'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label125: TKorvoLabel
    Left = 3360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 125'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label126: TKorvoLabel
    Left = 3480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 126'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label127: TKorvoLabel
    Left = 3600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 127'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label128: TKorvoLabel
    Left = 3720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 128'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label129: TKorvoLabel
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 129'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label130: TKorvoLabel
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 130'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label131: TKorvoLabel
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 131'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label132: TKorvoLabel
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 132'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label133: TKorvoLabel
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 133'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label134: TKorvoLabel
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 134'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label135: TKorvoLabel
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 135'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label136: TKorvoLabel
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 136'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label137: TKorvoLabel
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 137'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label138: TKorvoLabel
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 138'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label139: TKorvoLabel
    Left = 1200
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 139'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label140: TKorvoLabel
    Left = 1320
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 140'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label141: TKorvoLabel
    Left = 1440
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 141'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label142: TKorvoLabel
    Left = 1560
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 142'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label143: TKorvoLabel
    Left = 1680
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 143'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label144: TKorvoLabel
    Left = 1800
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 144'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label145: TKorvoLabel
    Left = 1920
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 145'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label146: TKorvoLabel
    Left = 2040
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 146'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label147: TKorvoLabel
    Left = 2160
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 147'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label148: TKorvoLabel
    Left = 2280
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 148'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label149: TKorvoLabel
    Left = 2400
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 149'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label150: TKorvoLabel
    Left = 2520
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 150'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label151: TKorvoLabel
    Left = 2640
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 151'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label152: TKorvoLabel
    Left = 2760
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 152'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label153: TKorvoLabel
    Left = 2880
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 153'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label154: TKorvoLabel
    Left = 3000
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 154'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label155: TKorvoLabel
    Left = 3120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 155'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label156: TKorvoLabel
    Left = 3240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 156'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label157: TKorvoLabel
    Left = 3360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 157'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label158: TKorvoLabel
    Left = 3480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 158'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label159: TKorvoLabel
    Left = 3600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 159'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label160: TKorvoLabel
    Left = 3720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 160'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label161: TKorvoLabel
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 161'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label162: TKorvoLabel
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 162'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label163: TKorvoLabel
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 163'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label164: TKorvoLabel
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 164'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label165: TKorvoLabel
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 165'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label166: TKorvoLabel
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 166'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label167: TKorvoLabel
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 167'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label168: TKorvoLabel
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 168'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label169: TKorvoLabel
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 169'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label170: TKorvoLabel
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 170'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label171: TKorvoLabel
    Left = 1200
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 171'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label172: TKorvoLabel
    Left = 1320
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 172'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label173: TKorvoLabel
    Left = 1440
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 173'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label174: TKorvoLabel
    Left = 1560
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 174'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label175: TKorvoLabel
    Left = 1680
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 175'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label176: TKorvoLabel
    Left = 1800
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 176'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label177: TKorvoLabel
    Left = 1920
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 177'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label178: TKorvoLabel
    Left = 2040
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 178'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label179: TKorvoLabel
    Left = 2160
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 179'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label180: TKorvoLabel
    Left = 2280
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 180'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label181: TKorvoLabel
    Left = 2400
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 181'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label182: TKorvoLabel
    Left = 2520
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 182'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label183: TKorvoLabel
    Left = 2640
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 183'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label184: TKorvoLabel
    Left = 2760
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 184'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label185: TKorvoLabel
    Left = 2880
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 185'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label186: TKorvoLabel
    Left = 3000
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 186'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label187: TKorvoLabel
    Left = 3120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 187'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label188: TKorvoLabel
    Left = 3240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 188'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label189: TKorvoLabel
    Left = 3360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 189'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label190: TKorvoLabel
    Left = 3480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 190'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label191: TKorvoLabel
    Left = 3600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 191'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label192: TKorvoLabel
    Left = 3720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 192'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label193: TKorvoLabel
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 193'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label194: TKorvoLabel
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 194'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label195: TKorvoLabel
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 195'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label196: TKorvoLabel
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 196'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label197: TKorvoLabel
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 197'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label198: TKorvoLabel
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 198'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label199: TKorvoLabel
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 199'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label200: TKorvoLabel
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 200'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label201: TKorvoLabel
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 201'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label202: TKorvoLabel
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 202'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label203: TKorvoLabel
    Left = 1200
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 203'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label204: TKorvoLabel
    Left = 1320
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 204'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label205: TKorvoLabel
    Left = 1440
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 205'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label206: TKorvoLabel
    Left = 1560
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 206'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label207: TKorvoLabel
    Left = 1680
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 207'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label208: TKorvoLabel
    Left = 1800
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 208'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label209: TKorvoLabel
    Left = 1920
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 209'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label210: TKorvoLabel
    Left = 2040
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 210'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label211: TKorvoLabel
    Left = 2160
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 211'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label212: TKorvoLabel
    Left = 2280
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 212'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label213: TKorvoLabel
    Left = 2400
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 213'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label214: TKorvoLabel
    Left = 2520
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 214'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label215: TKorvoLabel
    Left = 2640
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 215'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label216: TKorvoLabel
    Left = 2760
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 216'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label217: TKorvoLabel
    Left = 2880
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 217'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label218: TKorvoLabel
    Left = 3000
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 218'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label219: TKorvoLabel
    Left = 3120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 219'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label220: TKorvoLabel
    Left = 3240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 220'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label221: TKorvoLabel
    Left = 3360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 221'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label222: TKorvoLabel
    Left = 3480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 222'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label223: TKorvoLabel
    Left = 3600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 223'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label224: TKorvoLabel
    Left = 3720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 224'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label225: TKorvoLabel
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 225'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label226: TKorvoLabel
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 226'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label227: TKorvoLabel
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 227'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label228: TKorvoLabel
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 228'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label229: TKorvoLabel
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 229'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label230: TKorvoLabel
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 230'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label231: TKorvoLabel
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 231'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label232: TKorvoLabel
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 232'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label233: TKorvoLabel
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 233'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label234: TKorvoLabel
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 234'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label235: TKorvoLabel
    Left = 1200
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 235'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label236: TKorvoLabel
    Left = 1320
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 236'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label237: TKorvoLabel
    Left = 1440
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 237'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label238: TKorvoLabel
    Left = 1560
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 238'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label239: TKorvoLabel
    Left = 1680
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 239'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label240: TKorvoLabel
    Left = 1800
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 240'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label241: TKorvoLabel
    Left = 1920
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 241'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label242: TKorvoLabel
    Left = 2040
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 242'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label243: TKorvoLabel
    Left = 2160
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 243'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label244: TKorvoLabel
    Left = 2280
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 244'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label245: TKorvoLabel
    Left = 2400
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 245'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label246: TKorvoLabel
    Left = 2520
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 246'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label247: TKorvoLabel
    Left = 2640
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 247'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label248: TKorvoLabel
    Left = 2760
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 248'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label249: TKorvoLabel
    Left = 2880
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 249'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label250: TKorvoLabel
    Left = 3000
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 250'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label251: TKorvoLabel
    Left = 3120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 251'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label252: TKorvoLabel
    Left = 3240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 252'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label253: TKorvoLabel
    Left = 3360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 253'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label254: TKorvoLabel
    Left = 3480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 254'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label255: TKorvoLabel
    Left = 3600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 255'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label256: TKorvoLabel
    Left = 3720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 256'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label257: TKorvoLabel
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 257'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label258: TKorvoLabel
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 258'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label259: TKorvoLabel
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 259'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label260: TKorvoLabel
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 260'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label261: TKorvoLabel
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 261'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label262: TKorvoLabel
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 262'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label263: TKorvoLabel
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 263'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label264: TKorvoLabel
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 264'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label265: TKorvoLabel
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 265'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label266: TKorvoLabel
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 266'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label267: TKorvoLabel
    Left = 1200
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 267'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label268: TKorvoLabel
    Left = 1320
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 268'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label269: TKorvoLabel
    Left = 1440
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 269'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label270: TKorvoLabel
    Left = 1560
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 270'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label271: TKorvoLabel
    Left = 1680
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 271'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label272: TKorvoLabel
    Left = 1800
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 272'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label273: TKorvoLabel
    Left = 1920
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 273'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label274: TKorvoLabel
    Left = 2040
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 274'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label275: TKorvoLabel
    Left = 2160
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 275'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label276: TKorvoLabel
    Left = 2280
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 276'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label277: TKorvoLabel
    Left = 2400
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 277'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label278: TKorvoLabel
    Left = 2520
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 278'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label279: TKorvoLabel
    Left = 2640
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 279'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label280: TKorvoLabel
    Left = 2760
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 280'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label281: TKorvoLabel
    Left = 2880
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 281'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label282: TKorvoLabel
    Left = 3000
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 282'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label283: TKorvoLabel
    Left = 3120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 283'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label284: TKorvoLabel
    Left = 3240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 284'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label285: TKorvoLabel
    Left = 3360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 285'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label286: TKorvoLabel
    Left = 3480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 286'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label287: TKorvoLabel
    Left = 3600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 287'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label288: TKorvoLabel
    Left = 3720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 288'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label289: TKorvoLabel
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 289'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label290: TKorvoLabel
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 290'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label291: TKorvoLabel
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 291'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label292: TKorvoLabel
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 292'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label293: TKorvoLabel
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 293'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label294: TKorvoLabel
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 294'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label295: TKorvoLabel
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 295'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label296: TKorvoLabel
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 296'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label297: TKorvoLabel
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 297'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label298: TKorvoLabel
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 298'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label299: TKorvoLabel
    Left = 1200
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 299'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label300: TKorvoLabel
    Left = 1320
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 300'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label301: TKorvoLabel
    Left = 1440
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 301'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label302: TKorvoLabel
    Left = 1560
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 302'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label303: TKorvoLabel
    Left = 1680
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 303'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label304: TKorvoLabel
    Left = 1800
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 304'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label305: TKorvoLabel
    Left = 1920
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 305'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label306: TKorvoLabel
    Left = 2040
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 306'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label307: TKorvoLabel
    Left = 2160
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 307'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label308: TKorvoLabel
    Left = 2280
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 308'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label309: TKorvoLabel
    Left = 2400
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 309'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label310: TKorvoLabel
    Left = 2520
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 310'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label311: TKorvoLabel
    Left = 2640
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 311'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label312: TKorvoLabel
    Left = 2760
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 312'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label313: TKorvoLabel
    Left = 2880
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 313'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label314: TKorvoLabel
    Left = 3000
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 314'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label315: TKorvoLabel
    Left = 3120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 315'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label316: TKorvoLabel
    Left = 3240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 316'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label317: TKorvoLabel
    Left = 3360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 317'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label318: TKorvoLabel
    Left = 3480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 318'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label319: TKorvoLabel
    Left = 3600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 319'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label320: TKorvoLabel
    Left = 3720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 320'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label321: TKorvoLabel
    Left = 0
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 321'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label322: TKorvoLabel
    Left = 120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 322'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label323: TKorvoLabel
    Left = 240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 323'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label324: TKorvoLabel
    Left = 360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 324'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label325: TKorvoLabel
    Left = 480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 325'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label326: TKorvoLabel
    Left = 600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 326'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label327: TKorvoLabel
    Left = 720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 327'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label328: TKorvoLabel
    Left = 840
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 328'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label329: TKorvoLabel
    Left = 960
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 329'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label330: TKorvoLabel
    Left = 1080
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 330'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label331: TKorvoLabel
    Left = 1200
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 331'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label332: TKorvoLabel
    Left = 1320
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 332'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label333: TKorvoLabel
    Left = 1440
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 333'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label334: TKorvoLabel
    Left = 1560
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 334'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label335: TKorvoLabel
    Left = 1680
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 335'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label336: TKorvoLabel
    Left = 1800
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 336'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label337: TKorvoLabel
    Left = 1920
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 337'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label338: TKorvoLabel
    Left = 2040
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 338'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label339: TKorvoLabel
    Left = 2160
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 339'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label340: TKorvoLabel
    Left = 2280
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 340'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label341: TKorvoLabel
    Left = 2400
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 341'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label342: TKorvoLabel
    Left = 2520
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 342'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label343: TKorvoLabel
    Left = 2640
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 343'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label344: TKorvoLabel
    Left = 2760
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 344'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label345: TKorvoLabel
    Left = 2880
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 345'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label346: TKorvoLabel
    Left = 3000
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 346'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label347: TKorvoLabel
    Left = 3120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 347'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label348: TKorvoLabel
    Left = 3240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 348'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label349: TKorvoLabel
    Left = 3360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 349'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label350: TKorvoLabel
    Left = 3480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 350'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label351: TKorvoLabel
    Left = 3600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 351'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label352: TKorvoLabel
    Left = 3720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 352'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label353: TKorvoLabel
    Left = 0
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 353'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label354: TKorvoLabel
    Left = 120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 354'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label355: TKorvoLabel
    Left = 240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 355'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label356: TKorvoLabel
    Left = 360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 356'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label357: TKorvoLabel
    Left = 480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 357'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label358: TKorvoLabel
    Left = 600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 358'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label359: TKorvoLabel
    Left = 720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 359'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label360: TKorvoLabel
    Left = 840
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 360'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label361: TKorvoLabel
    Left = 960
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 361'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label362: TKorvoLabel
    Left = 1080
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 362'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label363: TKorvoLabel
    Left = 1200
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 363'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label364: TKorvoLabel
    Left = 1320
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 364'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label365: TKorvoLabel
    Left = 1440
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 365'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label366: TKorvoLabel
    Left = 1560
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 366'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label367: TKorvoLabel
    Left = 1680
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 367'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label368: TKorvoLabel
    Left = 1800
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 368'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label369: TKorvoLabel
    Left = 1920
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 369'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label370: TKorvoLabel
    Left = 2040
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 370'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label371: TKorvoLabel
    Left = 2160
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 371'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label372: TKorvoLabel
    Left = 2280
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 372'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label373: TKorvoLabel
    Left = 2400
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 373'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label374: TKorvoLabel
    Left = 2520
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 374'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label375: TKorvoLabel
    Left = 2640
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 375'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label376: TKorvoLabel
    Left = 2760
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 376'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label377: TKorvoLabel
    Left = 2880
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 377'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label378: TKorvoLabel
    Left = 3000
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 378'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label379: TKorvoLabel
    Left = 3120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 379'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label380: TKorvoLabel
    Left = 3240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 380'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label381: TKorvoLabel
    Left = 3360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 381'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label382: TKorvoLabel
    Left = 3480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 382'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label383: TKorvoLabel
    Left = 3600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 383'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label384: TKorvoLabel
    Left = 3720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 384'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label385: TKorvoLabel
    Left = 0
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 385'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label386: TKorvoLabel
    Left = 120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 386'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label387: TKorvoLabel
    Left = 240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 387'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label388: TKorvoLabel
    Left = 360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 388'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label389: TKorvoLabel
    Left = 480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 389'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label390: TKorvoLabel
    Left = 600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 390'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label391: TKorvoLabel
    Left = 720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 391'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label392: TKorvoLabel
    Left = 840
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 392'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label393: TKorvoLabel
    Left = 960
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 393'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label394: TKorvoLabel
    Left = 1080
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 394'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label395: TKorvoLabel
    Left = 1200
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 395'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label396: TKorvoLabel
    Left = 1320
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 396'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label397: TKorvoLabel
    Left = 1440
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 397'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label398: TKorvoLabel
    Left = 1560
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 398'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label399: TKorvoLabel
    Left = 1680
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 399'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label400: TKorvoLabel
    Left = 1800
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 400'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label401: TKorvoLabel
    Left = 1920
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 401'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label402: TKorvoLabel
    Left = 2040
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 402'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label403: TKorvoLabel
    Left = 2160
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 403'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label404: TKorvoLabel
    Left = 2280
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 404'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label405: TKorvoLabel
    Left = 2400
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 405'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label406: TKorvoLabel
    Left = 2520
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 406'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label407: TKorvoLabel
    Left = 2640
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 407'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label408: TKorvoLabel
    Left = 2760
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 408'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label409: TKorvoLabel
    Left = 2880
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 409'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label410: TKorvoLabel
    Left = 3000
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 410'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label411: TKorvoLabel
    Left = 3120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 411'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label412: TKorvoLabel
    Left = 3240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 412'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label413: TKorvoLabel
    Left = 3360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 413'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label414: TKorvoLabel
    Left = 3480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 414'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label415: TKorvoLabel
    Left = 3600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 415'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label416: TKorvoLabel
    Left = 3720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 416'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label417: TKorvoLabel
    Left = 0
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 417'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label418: TKorvoLabel
    Left = 120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 418'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label419: TKorvoLabel
    Left = 240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 419'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label420: TKorvoLabel
    Left = 360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 420'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label421: TKorvoLabel
    Left = 480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 421'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label422: TKorvoLabel
    Left = 600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 422'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label423: TKorvoLabel
    Left = 720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 423'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label424: TKorvoLabel
    Left = 840
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 424'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label425: TKorvoLabel
    Left = 960
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 425'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label426: TKorvoLabel
    Left = 1080
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 426'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label427: TKorvoLabel
    Left = 1200
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 427'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label428: TKorvoLabel
    Left = 1320
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 428'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label429: TKorvoLabel
    Left = 1440
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 429'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label430: TKorvoLabel
    Left = 1560
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 430'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label431: TKorvoLabel
    Left = 1680
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 431'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label432: TKorvoLabel
    Left = 1800
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 432'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label433: TKorvoLabel
    Left = 1920
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 433'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label434: TKorvoLabel
    Left = 2040
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 434'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label435: TKorvoLabel
    Left = 2160
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 435'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label436: TKorvoLabel
    Left = 2280
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 436'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label437: TKorvoLabel
    Left = 2400
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 437'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label438: TKorvoLabel
    Left = 2520
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 438'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label439: TKorvoLabel
    Left = 2640
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 439'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label440: TKorvoLabel
    Left = 2760
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 440'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label441: TKorvoLabel
    Left = 2880
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 441'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label442: TKorvoLabel
    Left = 3000
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 442'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label443: TKorvoLabel
    Left = 3120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 443'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label444: TKorvoLabel
    Left = 3240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 444'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label445: TKorvoLabel
    Left = 3360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 445'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label446: TKorvoLabel
    Left = 3480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 446'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label447: TKorvoLabel
    Left = 3600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 447'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label448: TKorvoLabel
    Left = 3720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 448'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label449: TKorvoLabel
    Left = 0
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 449'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label450: TKorvoLabel
    Left = 120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 450'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label451: TKorvoLabel
    Left = 240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 451'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label452: TKorvoLabel
    Left = 360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 452'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label453: TKorvoLabel
    Left = 480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 453'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label454: TKorvoLabel
    Left = 600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 454'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label455: TKorvoLabel
    Left = 720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 455'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label456: TKorvoLabel
    Left = 840
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 456'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label457: TKorvoLabel
    Left = 960
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 457'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label458: TKorvoLabel
    Left = 1080
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 458'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label459: TKorvoLabel
    Left = 1200
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 459'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label460: TKorvoLabel
    Left = 1320
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 460'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label461: TKorvoLabel
    Left = 1440
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 461'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label462: TKorvoLabel
    Left = 1560
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 462'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label463: TKorvoLabel
    Left = 1680
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 463'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label464: TKorvoLabel
    Left = 1800
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 464'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label465: TKorvoLabel
    Left = 1920
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 465'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label466: TKorvoLabel
    Left = 2040
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 466'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label467: TKorvoLabel
    Left = 2160
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 467'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label468: TKorvoLabel
    Left = 2280
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 468'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label469: TKorvoLabel
    Left = 2400
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 469'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label470: TKorvoLabel
    Left = 2520
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 470'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label471: TKorvoLabel
    Left = 2640
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 471'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label472: TKorvoLabel
    Left = 2760
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 472'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label473: TKorvoLabel
    Left = 2880
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 473'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label474: TKorvoLabel
    Left = 3000
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 474'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label475: TKorvoLabel
    Left = 3120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 475'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label476: TKorvoLabel
    Left = 3240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 476'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label477: TKorvoLabel
    Left = 3360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 477'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label478: TKorvoLabel
    Left = 3480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 478'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label479: TKorvoLabel
    Left = 3600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 479'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label480: TKorvoLabel
    Left = 3720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 480'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label481: TKorvoLabel
    Left = 0
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 481'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label482: TKorvoLabel
    Left = 120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 482'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label483: TKorvoLabel
    Left = 240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 483'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label484: TKorvoLabel
    Left = 360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 484'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label485: TKorvoLabel
    Left = 480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 485'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label486: TKorvoLabel
    Left = 600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 486'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label487: TKorvoLabel
    Left = 720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 487'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label488: TKorvoLabel
    Left = 840
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 488'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label489: TKorvoLabel
    Left = 960
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 489'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label490: TKorvoLabel
    Left = 1080
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 490'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label491: TKorvoLabel
    Left = 1200
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 491'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label492: TKorvoLabel
    Left = 1320
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 492'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label493: TKorvoLabel
    Left = 1440
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 493'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label494: TKorvoLabel
    Left = 1560
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 494'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label495: TKorvoLabel
    Left = 1680
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 495'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label496: TKorvoLabel
    Left = 1800
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 496'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label497: TKorvoLabel
    Left = 1920
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 497'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label498: TKorvoLabel
    Left = 2040
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 498'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label499: TKorvoLabel
    Left = 2160
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 499'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label500: TKorvoLabel
    Left = 2280
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 500'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label501: TKorvoLabel
    Left = 2400
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 501'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label502: TKorvoLabel
    Left = 2520
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 502'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label503: TKorvoLabel
    Left = 2640
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 503'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label504: TKorvoLabel
    Left = 2760
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 504'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label505: TKorvoLabel
    Left = 2880
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 505'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label506: TKorvoLabel
    Left = 3000
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 506'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label507: TKorvoLabel
    Left = 3120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 507'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label508: TKorvoLabel
    Left = 3240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 508'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label509: TKorvoLabel
    Left = 3360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 509'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label510: TKorvoLabel
    Left = 3480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 510'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label511: TKorvoLabel
    Left = 3600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 511'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label512: TKorvoLabel
    Left = 3720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 512'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label513: TKorvoLabel
    Left = 0
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 513'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label514: TKorvoLabel
    Left = 120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 514'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label515: TKorvoLabel
    Left = 240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 515'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label516: TKorvoLabel
    Left = 360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 516'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label517: TKorvoLabel
    Left = 480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 517'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label518: TKorvoLabel
    Left = 600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 518'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label519: TKorvoLabel
    Left = 720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 519'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label520: TKorvoLabel
    Left = 840
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 520'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label521: TKorvoLabel
    Left = 960
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 521'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label522: TKorvoLabel
    Left = 1080
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 522'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label523: TKorvoLabel
    Left = 1200
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 523'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label524: TKorvoLabel
    Left = 1320
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 524'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label525: TKorvoLabel
    Left = 1440
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 525'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label526: TKorvoLabel
    Left = 1560
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 526'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label527: TKorvoLabel
    Left = 1680
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 527'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label528: TKorvoLabel
    Left = 1800
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 528'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label529: TKorvoLabel
    Left = 1920
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 529'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label530: TKorvoLabel
    Left = 2040
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 530'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label531: TKorvoLabel
    Left = 2160
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 531'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label532: TKorvoLabel
    Left = 2280
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 532'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label533: TKorvoLabel
    Left = 2400
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 533'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label534: TKorvoLabel
    Left = 2520
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 534'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label535: TKorvoLabel
    Left = 2640
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 535'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label536: TKorvoLabel
    Left = 2760
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 536'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label537: TKorvoLabel
    Left = 2880
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 537'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label538: TKorvoLabel
    Left = 3000
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 538'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label539: TKorvoLabel
    Left = 3120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 539'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label540: TKorvoLabel
    Left = 3240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 540'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label541: TKorvoLabel
    Left = 3360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 541'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label542: TKorvoLabel
    Left = 3480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 542'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label543: TKorvoLabel
    Left = 3600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 543'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label544: TKorvoLabel
    Left = 3720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 544'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label545: TKorvoLabel
    Left = 0
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 545'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label546: TKorvoLabel
    Left = 120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 546'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label547: TKorvoLabel
    Left = 240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 547'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label548: TKorvoLabel
    Left = 360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 548'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label549: TKorvoLabel
    Left = 480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 549'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label550: TKorvoLabel
    Left = 600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 550'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label551: TKorvoLabel
    Left = 720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 551'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label552: TKorvoLabel
    Left = 840
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 552'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label553: TKorvoLabel
    Left = 960
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 553'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label554: TKorvoLabel
    Left = 1080
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 554'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label555: TKorvoLabel
    Left = 1200
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 555'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label556: TKorvoLabel
    Left = 1320
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 556'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label557: TKorvoLabel
    Left = 1440
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 557'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label558: TKorvoLabel
    Left = 1560
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 558'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label559: TKorvoLabel
    Left = 1680
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 559'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label560: TKorvoLabel
    Left = 1800
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 560'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label561: TKorvoLabel
    Left = 1920
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 561'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label562: TKorvoLabel
    Left = 2040
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 562'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label563: TKorvoLabel
    Left = 2160
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 563'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label564: TKorvoLabel
    Left = 2280
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 564'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label565: TKorvoLabel
    Left = 2400
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 565'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label566: TKorvoLabel
    Left = 2520
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 566'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label567: TKorvoLabel
    Left = 2640
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 567'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label568: TKorvoLabel
    Left = 2760
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 568'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label569: TKorvoLabel
    Left = 2880
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 569'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label570: TKorvoLabel
    Left = 3000
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 570'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label571: TKorvoLabel
    Left = 3120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 571'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label572: TKorvoLabel
    Left = 3240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 572'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label573: TKorvoLabel
    Left = 3360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 573'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label574: TKorvoLabel
    Left = 3480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 574'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label575: TKorvoLabel
    Left = 3600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 575'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label576: TKorvoLabel
    Left = 3720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 576'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label577: TKorvoLabel
    Left = 0
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 577'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label578: TKorvoLabel
    Left = 120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 578'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label579: TKorvoLabel
    Left = 240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 579'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label580: TKorvoLabel
    Left = 360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 580'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label581: TKorvoLabel
    Left = 480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 581'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label582: TKorvoLabel
    Left = 600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 582'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label583: TKorvoLabel
    Left = 720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 583'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label584: TKorvoLabel
    Left = 840
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 584'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label585: TKorvoLabel
    Left = 960
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 585'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label586: TKorvoLabel
    Left = 1080
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 586'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label587: TKorvoLabel
    Left = 1200
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 587'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label588: TKorvoLabel
    Left = 1320
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 588'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label589: TKorvoLabel
    Left = 1440
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 589'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label590: TKorvoLabel
    Left = 1560
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 590'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label591: TKorvoLabel
    Left = 1680
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 591'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label592: TKorvoLabel
    Left = 1800
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 592'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label593: TKorvoLabel
    Left = 1920
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 593'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label594: TKorvoLabel
    Left = 2040
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 594'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label595: TKorvoLabel
    Left = 2160
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 595'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label596: TKorvoLabel
    Left = 2280
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 596'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label597: TKorvoLabel
    Left = 2400
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 597'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label598: TKorvoLabel
    Left = 2520
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 598'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label599: TKorvoLabel
    Left = 2640
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 599'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label600: TKorvoLabel
    Left = 2760
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 600'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label601: TKorvoLabel
    Left = 2880
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 601'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label602: TKorvoLabel
    Left = 3000
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 602'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label603: TKorvoLabel
    Left = 3120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 603'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label604: TKorvoLabel
    Left = 3240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 604'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label605: TKorvoLabel
    Left = 3360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 605'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label606: TKorvoLabel
    Left = 3480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 606'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label607: TKorvoLabel
    Left = 3600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 607'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label608: TKorvoLabel
    Left = 3720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 608'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label609: TKorvoLabel
    Left = 0
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 609'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label610: TKorvoLabel
    Left = 120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 610'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label611: TKorvoLabel
    Left = 240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 611'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label612: TKorvoLabel
    Left = 360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 612'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label613: TKorvoLabel
    Left = 480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 613'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label614: TKorvoLabel
    Left = 600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 614'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label615: TKorvoLabel
    Left = 720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 615'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label616: TKorvoLabel
    Left = 840
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 616'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label617: TKorvoLabel
    Left = 960
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 617'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label618: TKorvoLabel
    Left = 1080
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 618'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label619: TKorvoLabel
    Left = 1200
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 619'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label620: TKorvoLabel
    Left = 1320
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 620'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label621: TKorvoLabel
    Left = 1440
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 621'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label622: TKorvoLabel
    Left = 1560
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 622'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label623: TKorvoLabel
    Left = 1680
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 623'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label624: TKorvoLabel
    Left = 1800
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 624'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label625: TKorvoLabel
    Left = 1920
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 625'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label626: TKorvoLabel
    Left = 2040
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 626'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label627: TKorvoLabel
    Left = 2160
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 627'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label628: TKorvoLabel
    Left = 2280
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 628'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label629: TKorvoLabel
    Left = 2400
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 629'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label630: TKorvoLabel
    Left = 2520
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 630'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label631: TKorvoLabel
    Left = 2640
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 631'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label632: TKorvoLabel
    Left = 2760
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 632'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label633: TKorvoLabel
    Left = 2880
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 633'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label634: TKorvoLabel
    Left = 3000
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 634'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label635: TKorvoLabel
    Left = 3120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 635'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label636: TKorvoLabel
    Left = 3240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 636'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label637: TKorvoLabel
    Left = 3360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 637'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label638: TKorvoLabel
    Left = 3480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 638'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label639: TKorvoLabel
    Left = 3600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 639'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label640: TKorvoLabel
    Left = 3720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 640'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label641: TKorvoLabel
    Left = 0
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 641'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label642: TKorvoLabel
    Left = 120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 642'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label643: TKorvoLabel
    Left = 240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 643'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label644: TKorvoLabel
    Left = 360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 644'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label645: TKorvoLabel
    Left = 480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 645'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label646: TKorvoLabel
    Left = 600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 646'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label647: TKorvoLabel
    Left = 720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 647'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label648: TKorvoLabel
    Left = 840
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 648'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label649: TKorvoLabel
    Left = 960
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 649'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label650: TKorvoLabel
    Left = 1080
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 650'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label651: TKorvoLabel
    Left = 1200
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 651'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label652: TKorvoLabel
    Left = 1320
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 652'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label653: TKorvoLabel
    Left = 1440
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 653'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label654: TKorvoLabel
    Left = 1560
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 654'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label655: TKorvoLabel
    Left = 1680
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 655'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label656: TKorvoLabel
    Left = 1800
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 656'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label657: TKorvoLabel
    Left = 1920
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 657'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label658: TKorvoLabel
    Left = 2040
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 658'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label659: TKorvoLabel
    Left = 2160
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 659'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label660: TKorvoLabel
    Left = 2280
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 660'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label661: TKorvoLabel
    Left = 2400
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 661'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label662: TKorvoLabel
    Left = 2520
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 662'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label663: TKorvoLabel
    Left = 2640
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 663'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label664: TKorvoLabel
    Left = 2760
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 664'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label665: TKorvoLabel
    Left = 2880
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 665'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label666: TKorvoLabel
    Left = 3000
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 666'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label667: TKorvoLabel
    Left = 3120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 667'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label668: TKorvoLabel
    Left = 3240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 668'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label669: TKorvoLabel
    Left = 3360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 669'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label670: TKorvoLabel
    Left = 3480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 670'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label671: TKorvoLabel
    Left = 3600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 671'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label672: TKorvoLabel
    Left = 3720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 672'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label673: TKorvoLabel
    Left = 0
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 673'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label674: TKorvoLabel
    Left = 120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 674'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label675: TKorvoLabel
    Left = 240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 675'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label676: TKorvoLabel
    Left = 360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 676'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label677: TKorvoLabel
    Left = 480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 677'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label678: TKorvoLabel
    Left = 600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 678'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label679: TKorvoLabel
    Left = 720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 679'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label680: TKorvoLabel
    Left = 840
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 680'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label681: TKorvoLabel
    Left = 960
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 681'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label682: TKorvoLabel
    Left = 1080
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 682'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label683: TKorvoLabel
    Left = 1200
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 683'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label684: TKorvoLabel
    Left = 1320
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 684'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label685: TKorvoLabel
    Left = 1440
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 685'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label686: TKorvoLabel
    Left = 1560
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 686'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label687: TKorvoLabel
    Left = 1680
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 687'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label688: TKorvoLabel
    Left = 1800
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 688'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label689: TKorvoLabel
    Left = 1920
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 689'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label690: TKorvoLabel
    Left = 2040
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 690'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label691: TKorvoLabel
    Left = 2160
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 691'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label692: TKorvoLabel
    Left = 2280
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 692'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label693: TKorvoLabel
    Left = 2400
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 693'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label694: TKorvoLabel
    Left = 2520
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 694'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label695: TKorvoLabel
    Left = 2640
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 695'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label696: TKorvoLabel
    Left = 2760
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 696'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label697: TKorvoLabel
    Left = 2880
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 697'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label698: TKorvoLabel
    Left = 3000
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 698'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label699: TKorvoLabel
    Left = 3120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 699'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label700: TKorvoLabel
    Left = 3240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 700'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label701: TKorvoLabel
    Left = 3360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 701'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label702: TKorvoLabel
    Left = 3480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 702'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label703: TKorvoLabel
    Left = 3600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 703'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label704: TKorvoLabel
    Left = 3720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 704'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label705: TKorvoLabel
    Left = 0
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 705'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label706: TKorvoLabel
    Left = 120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 706'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label707: TKorvoLabel
    Left = 240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 707'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label708: TKorvoLabel
    Left = 360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 708'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label709: TKorvoLabel
    Left = 480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 709'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label710: TKorvoLabel
    Left = 600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 710'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label711: TKorvoLabel
    Left = 720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 711'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label712: TKorvoLabel
    Left = 840
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 712'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label713: TKorvoLabel
    Left = 960
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 713'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label714: TKorvoLabel
    Left = 1080
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 714'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label715: TKorvoLabel
    Left = 1200
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 715'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label716: TKorvoLabel
    Left = 1320
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 716'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label717: TKorvoLabel
    Left = 1440
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 717'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label718: TKorvoLabel
    Left = 1560
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 718'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label719: TKorvoLabel
    Left = 1680
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 719'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label720: TKorvoLabel
    Left = 1800
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 720'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label721: TKorvoLabel
    Left = 1920
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 721'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label722: TKorvoLabel
    Left = 2040
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 722'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label723: TKorvoLabel
    Left = 2160
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 723'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label724: TKorvoLabel
    Left = 2280
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 724'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label725: TKorvoLabel
    Left = 2400
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 725'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label726: TKorvoLabel
    Left = 2520
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 726'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label727: TKorvoLabel
    Left = 2640
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 727'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label728: TKorvoLabel
    Left = 2760
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 728'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label729: TKorvoLabel
    Left = 2880
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 729'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label730: TKorvoLabel
    Left = 3000
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 730'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label731: TKorvoLabel
    Left = 3120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 731'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label732: TKorvoLabel
    Left = 3240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 732'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label733: TKorvoLabel
    Left = 3360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 733'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label734: TKorvoLabel
    Left = 3480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 734'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label735: TKorvoLabel
    Left = 3600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 735'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label736: TKorvoLabel
    Left = 3720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 736'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label737: TKorvoLabel
    Left = 0
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 737'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label738: TKorvoLabel
    Left = 120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 738'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label739: TKorvoLabel
    Left = 240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 739'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label740: TKorvoLabel
    Left = 360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 740'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label741: TKorvoLabel
    Left = 480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 741'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label742: TKorvoLabel
    Left = 600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 742'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label743: TKorvoLabel
    Left = 720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 743'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label744: TKorvoLabel
    Left = 840
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 744'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label745: TKorvoLabel
    Left = 960
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 745'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label746: TKorvoLabel
    Left = 1080
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 746'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label747: TKorvoLabel
    Left = 1200
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 747'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label748: TKorvoLabel
    Left = 1320
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 748'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label749: TKorvoLabel
    Left = 1440
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 749'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label750: TKorvoLabel
    Left = 1560
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 750'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label751: TKorvoLabel
    Left = 1680
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 751'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label752: TKorvoLabel
    Left = 1800
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 752'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label753: TKorvoLabel
    Left = 1920
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 753'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label754: TKorvoLabel
    Left = 2040
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 754'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label755: TKorvoLabel
    Left = 2160
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 755'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label756: TKorvoLabel
    Left = 2280
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 756'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label757: TKorvoLabel
    Left = 2400
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 757'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label758: TKorvoLabel
    Left = 2520
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 758'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label759: TKorvoLabel
    Left = 2640
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 759'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label760: TKorvoLabel
    Left = 2760
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 760'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label761: TKorvoLabel
    Left = 2880
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 761'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label762: TKorvoLabel
    Left = 3000
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 762'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label763: TKorvoLabel
    Left = 3120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 763'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label764: TKorvoLabel
    Left = 3240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 764'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label765: TKorvoLabel
    Left = 3360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 765'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label766: TKorvoLabel
    Left = 3480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 766'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label767: TKorvoLabel
    Left = 3600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 767'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label768: TKorvoLabel
    Left = 3720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 768'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label769: TKorvoLabel
    Left = 0
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 769'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label770: TKorvoLabel
    Left = 120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 770'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label771: TKorvoLabel
    Left = 240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 771'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label772: TKorvoLabel
    Left = 360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 772'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label773: TKorvoLabel
    Left = 480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 773'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label774: TKorvoLabel
    Left = 600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 774'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label775: TKorvoLabel
    Left = 720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 775'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label776: TKorvoLabel
    Left = 840
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 776'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label777: TKorvoLabel
    Left = 960
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 777'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label778: TKorvoLabel
    Left = 1080
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 778'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label779: TKorvoLabel
    Left = 1200
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 779'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label780: TKorvoLabel
    Left = 1320
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 780'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label781: TKorvoLabel
    Left = 1440
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 781'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label782: TKorvoLabel
    Left = 1560
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 782'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label783: TKorvoLabel
    Left = 1680
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 783'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label784: TKorvoLabel
    Left = 1800
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 784'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label785: TKorvoLabel
    Left = 1920
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 785'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label786: TKorvoLabel
    Left = 2040
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 786'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label787: TKorvoLabel
    Left = 2160
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 787'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label788: TKorvoLabel
    Left = 2280
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 788'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label789: TKorvoLabel
    Left = 2400
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 789'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label790: TKorvoLabel
    Left = 2520
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 790'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label791: TKorvoLabel
    Left = 2640
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 791'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label792: TKorvoLabel
    Left = 2760
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 792'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label793: TKorvoLabel
    Left = 2880
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 793'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label794: TKorvoLabel
    Left = 3000
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 794'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label795: TKorvoLabel
    Left = 3120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 795'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label796: TKorvoLabel
    Left = 3240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 796'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label797: TKorvoLabel
    Left = 3360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 797'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label798: TKorvoLabel
    Left = 3480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 798'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label799: TKorvoLabel
    Left = 3600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 799'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label800: TKorvoLabel
    Left = 3720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 800'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label801: TKorvoLabel
    Left = 0
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 801'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label802: TKorvoLabel
    Left = 120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 802'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label803: TKorvoLabel
    Left = 240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 803'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label804: TKorvoLabel
    Left = 360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 804'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label805: TKorvoLabel
    Left = 480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 805'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label806: TKorvoLabel
    Left = 600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 806'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label807: TKorvoLabel
    Left = 720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 807'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label808: TKorvoLabel
    Left = 840
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 808'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label809: TKorvoLabel
    Left = 960
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 809'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label810: TKorvoLabel
    Left = 1080
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 810'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label811: TKorvoLabel
    Left = 1200
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 811'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label812: TKorvoLabel
    Left = 1320
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 812'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label813: TKorvoLabel
    Left = 1440
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 813'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label814: TKorvoLabel
    Left = 1560
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 814'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label815: TKorvoLabel
    Left = 1680
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 815'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label816: TKorvoLabel
    Left = 1800
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 816'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label817: TKorvoLabel
    Left = 1920
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 817'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label818: TKorvoLabel
    Left = 2040
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 818'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label819: TKorvoLabel
    Left = 2160
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 819'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label820: TKorvoLabel
    Left = 2280
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 820'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label821: TKorvoLabel
    Left = 2400
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 821'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label822: TKorvoLabel
    Left = 2520
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 822'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label823: TKorvoLabel
    Left = 2640
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 823'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label824: TKorvoLabel
    Left = 2760
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 824'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label825: TKorvoLabel
    Left = 2880
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 825'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label826: TKorvoLabel
    Left = 3000
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 826'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label827: TKorvoLabel
    Left = 3120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 827'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label828: TKorvoLabel
    Left = 3240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 828'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label829: TKorvoLabel
    Left = 3360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 829'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label830: TKorvoLabel
    Left = 3480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 830'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label831: TKorvoLabel
    Left = 3600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 831'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label832: TKorvoLabel
    Left = 3720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 832'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label833: TKorvoLabel
    Left = 0
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 833'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label834: TKorvoLabel
    Left = 120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 834'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label835: TKorvoLabel
    Left = 240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 835'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label836: TKorvoLabel
    Left = 360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 836'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label837: TKorvoLabel
    Left = 480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 837'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label838: TKorvoLabel
    Left = 600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 838'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label839: TKorvoLabel
    Left = 720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 839'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label840: TKorvoLabel
    Left = 840
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 840'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label841: TKorvoLabel
    Left = 960
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 841'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label842: TKorvoLabel
    Left = 1080
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 842'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label843: TKorvoLabel
    Left = 1200
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 843'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label844: TKorvoLabel
    Left = 1320
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 844'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label845: TKorvoLabel
    Left = 1440
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 845'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label846: TKorvoLabel
    Left = 1560
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 846'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label847: TKorvoLabel
    Left = 1680
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 847'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label848: TKorvoLabel
    Left = 1800
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 848'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label849: TKorvoLabel
    Left = 1920
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 849'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label850: TKorvoLabel
    Left = 2040
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 850'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label851: TKorvoLabel
    Left = 2160
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 851'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label852: TKorvoLabel
    Left = 2280
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 852'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label853: TKorvoLabel
    Left = 2400
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 853'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label854: TKorvoLabel
    Left = 2520
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 854'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label855: TKorvoLabel
    Left = 2640
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 855'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label856: TKorvoLabel
    Left = 2760
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 856'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label857: TKorvoLabel
    Left = 2880
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 857'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label858: TKorvoLabel
    Left = 3000
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 858'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label859: TKorvoLabel
    Left = 3120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 859'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label860: TKorvoLabel
    Left = 3240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 860'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label861: TKorvoLabel
    Left = 3360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 861'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label862: TKorvoLabel
    Left = 3480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 862'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label863: TKorvoLabel
    Left = 3600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 863'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label864: TKorvoLabel
    Left = 3720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 864'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label865: TKorvoLabel
    Left = 0
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 865'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label866: TKorvoLabel
    Left = 120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 866'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label867: TKorvoLabel
    Left = 240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 867'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label868: TKorvoLabel
    Left = 360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 868'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label869: TKorvoLabel
    Left = 480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 869'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label870: TKorvoLabel
    Left = 600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 870'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label871: TKorvoLabel
    Left = 720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 871'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label872: TKorvoLabel
    Left = 840
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 872'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label873: TKorvoLabel
    Left = 960
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 873'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label874: TKorvoLabel
    Left = 1080
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 874'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label875: TKorvoLabel
    Left = 1200
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 875'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label876: TKorvoLabel
    Left = 1320
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 876'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label877: TKorvoLabel
    Left = 1440
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 877'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label878: TKorvoLabel
    Left = 1560
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 878'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label879: TKorvoLabel
    Left = 1680
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 879'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label880: TKorvoLabel
    Left = 1800
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 880'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label881: TKorvoLabel
    Left = 1920
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 881'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label882: TKorvoLabel
    Left = 2040
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 882'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label883: TKorvoLabel
    Left = 2160
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 883'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label884: TKorvoLabel
    Left = 2280
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 884'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label885: TKorvoLabel
    Left = 2400
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 885'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label886: TKorvoLabel
    Left = 2520
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 886'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label887: TKorvoLabel
    Left = 2640
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 887'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label888: TKorvoLabel
    Left = 2760
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 888'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label889: TKorvoLabel
    Left = 2880
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 889'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label890: TKorvoLabel
    Left = 3000
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 890'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label891: TKorvoLabel
    Left = 3120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 891'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label892: TKorvoLabel
    Left = 3240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 892'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label893: TKorvoLabel
    Left = 3360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 893'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label894: TKorvoLabel
    Left = 3480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 894'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label895: TKorvoLabel
    Left = 3600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 895'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label896: TKorvoLabel
    Left = 3720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 896'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label897: TKorvoLabel
    Left = 0
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 897'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label898: TKorvoLabel
    Left = 120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 898'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label899: TKorvoLabel
    Left = 240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 899'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label900: TKorvoLabel
    Left = 360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 900'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label901: TKorvoLabel
    Left = 480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 901'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label902: TKorvoLabel
    Left = 600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 902'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label903: TKorvoLabel
    Left = 720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 903'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label904: TKorvoLabel
    Left = 840
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 904'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label905: TKorvoLabel
    Left = 960
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 905'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label906: TKorvoLabel
    Left = 1080
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 906'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label907: TKorvoLabel
    Left = 1200
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 907'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label908: TKorvoLabel
    Left = 1320
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 908'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label909: TKorvoLabel
    Left = 1440
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 909'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label910: TKorvoLabel
    Left = 1560
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 910'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label911: TKorvoLabel
    Left = 1680
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 911'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label912: TKorvoLabel
    Left = 1800
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 912'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label913: TKorvoLabel
    Left = 1920
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 913'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label914: TKorvoLabel
    Left = 2040
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 914'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label915: TKorvoLabel
    Left = 2160
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 915'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label916: TKorvoLabel
    Left = 2280
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 916'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label917: TKorvoLabel
    Left = 2400
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 917'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label918: TKorvoLabel
    Left = 2520
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 918'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label919: TKorvoLabel
    Left = 2640
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 919'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label920: TKorvoLabel
    Left = 2760
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 920'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label921: TKorvoLabel
    Left = 2880
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 921'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label922: TKorvoLabel
    Left = 3000
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 922'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label923: TKorvoLabel
    Left = 3120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 923'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label924: TKorvoLabel
    Left = 3240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 924'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label925: TKorvoLabel
    Left = 3360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 925'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label926: TKorvoLabel
    Left = 3480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 926'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label927: TKorvoLabel
    Left = 3600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 927'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label928: TKorvoLabel
    Left = 3720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 928'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label929: TKorvoLabel
    Left = 0
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 929'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label930: TKorvoLabel
    Left = 120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 930'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label931: TKorvoLabel
    Left = 240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 931'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label932: TKorvoLabel
    Left = 360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 932'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label933: TKorvoLabel
    Left = 480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 933'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label934: TKorvoLabel
    Left = 600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 934'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label935: TKorvoLabel
    Left = 720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 935'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label936: TKorvoLabel
    Left = 840
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 936'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label937: TKorvoLabel
    Left = 960
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 937'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label938: TKorvoLabel
    Left = 1080
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 938'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label939: TKorvoLabel
    Left = 1200
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 939'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label940: TKorvoLabel
    Left = 1320
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 940'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label941: TKorvoLabel
    Left = 1440
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 941'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label942: TKorvoLabel
    Left = 1560
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 942'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label943: TKorvoLabel
    Left = 1680
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 943'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label944: TKorvoLabel
    Left = 1800
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 944'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label945: TKorvoLabel
    Left = 1920
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 945'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label946: TKorvoLabel
    Left = 2040
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 946'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label947: TKorvoLabel
    Left = 2160
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 947'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label948: TKorvoLabel
    Left = 2280
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 948'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label949: TKorvoLabel
    Left = 2400
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 949'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label950: TKorvoLabel
    Left = 2520
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 950'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label951: TKorvoLabel
    Left = 2640
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 951'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label952: TKorvoLabel
    Left = 2760
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 952'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label953: TKorvoLabel
    Left = 2880
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 953'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label954: TKorvoLabel
    Left = 3000
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 954'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label955: TKorvoLabel
    Left = 3120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 955'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label956: TKorvoLabel
    Left = 3240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 956'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label957: TKorvoLabel
    Left = 3360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 957'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label958: TKorvoLabel
    Left = 3480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 958'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label959: TKorvoLabel
    Left = 3600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 959'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label960: TKorvoLabel
    Left = 3720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 960'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label961: TKorvoLabel
    Left = 0
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 961'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label962: TKorvoLabel
    Left = 120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 962'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label963: TKorvoLabel
    Left = 240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 963'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label964: TKorvoLabel
    Left = 360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 964'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label965: TKorvoLabel
    Left = 480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 965'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label966: TKorvoLabel
    Left = 600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 966'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label967: TKorvoLabel
    Left = 720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 967'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label968: TKorvoLabel
    Left = 840
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 968'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label969: TKorvoLabel
    Left = 960
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 969'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label970: TKorvoLabel
    Left = 1080
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 970'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label971: TKorvoLabel
    Left = 1200
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 971'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label972: TKorvoLabel
    Left = 1320
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 972'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label973: TKorvoLabel
    Left = 1440
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 973'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label974: TKorvoLabel
    Left = 1560
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 974'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label975: TKorvoLabel
    Left = 1680
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 975'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label976: TKorvoLabel
    Left = 1800
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 976'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label977: TKorvoLabel
    Left = 1920
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 977'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label978: TKorvoLabel
    Left = 2040
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 978'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label979: TKorvoLabel
    Left = 2160
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 979'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label980: TKorvoLabel
    Left = 2280
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 980'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label981: TKorvoLabel
    Left = 2400
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 981'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label982: TKorvoLabel
    Left = 2520
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 982'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label983: TKorvoLabel
    Left = 2640
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 983'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label984: TKorvoLabel
    Left = 2760
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 984'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label985: TKorvoLabel
    Left = 2880
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 985'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label986: TKorvoLabel
    Left = 3000
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 986'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label987: TKorvoLabel
    Left = 3120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 987'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label988: TKorvoLabel
    Left = 3240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 988'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label989: TKorvoLabel
    Left = 3360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 989'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label990: TKorvoLabel
    Left = 3480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 990'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label991: TKorvoLabel
    Left = 3600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 991'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label992: TKorvoLabel
    Left = 3720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 992'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label993: TKorvoLabel
    Left = 0
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 993'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label994: TKorvoLabel
    Left = 120
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 994'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label995: TKorvoLabel
    Left = 240
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 995'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label996: TKorvoLabel
    Left = 360
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 996'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label997: TKorvoLabel
    Left = 480
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 997'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label998: TKorvoLabel
    Left = 600
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 998'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label999: TKorvoLabel
    Left = 720
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 999'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label1000: TKorvoLabel
    Left = 840
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 1000'
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
end
