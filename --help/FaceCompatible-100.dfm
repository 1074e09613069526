object BenchForm: TForm
  ClientWidth = 1200
  ClientHeight = 300
  object Generator: TKorvoHtmlGenerator
  end
  object Label1: TKorvoLabel
    Left = 0
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 1'
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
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
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label11: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 11'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label12: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 12'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label13: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 13'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label14: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 14'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label15: TKorvoLabel
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 15'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label16: TKorvoLabel
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 16'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label17: TKorvoLabel
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 17'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label18: TKorvoLabel
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 18'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label19: TKorvoLabel
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 19'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label20: TKorvoLabel
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 20'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label21: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 21'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label22: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 22'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label23: TKorvoLabel
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 23'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label24: TKorvoLabel
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 24'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label25: TKorvoLabel
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 25'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label26: TKorvoLabel
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 26'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label27: TKorvoLabel
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 27'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label28: TKorvoLabel
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 28'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label29: TKorvoLabel
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 29'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label30: TKorvoLabel
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 30'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label31: TKorvoLabel
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 31'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label32: TKorvoLabel
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 32'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label33: TKorvoLabel
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 33'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label34: TKorvoLabel
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 34'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label35: TKorvoLabel
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 35'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label36: TKorvoLabel
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 36'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label37: TKorvoLabel
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 37'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label38: TKorvoLabel
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 38'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label39: TKorvoLabel
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 39'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label40: TKorvoLabel
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 40'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label41: TKorvoLabel
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 41'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label42: TKorvoLabel
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 42'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label43: TKorvoLabel
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 43'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label44: TKorvoLabel
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 44'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label45: TKorvoLabel
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 45'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label46: TKorvoLabel
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 46'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label47: TKorvoLabel
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 47'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label48: TKorvoLabel
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 48'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label49: TKorvoLabel
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 49'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label50: TKorvoLabel
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 50'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label51: TKorvoLabel
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 51'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label52: TKorvoLabel
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 52'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label53: TKorvoLabel
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 53'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label54: TKorvoLabel
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 54'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label55: TKorvoLabel
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 55'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label56: TKorvoLabel
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 56'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label57: TKorvoLabel
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 57'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label58: TKorvoLabel
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 58'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label59: TKorvoLabel
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 59'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label60: TKorvoLabel
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 60'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label61: TKorvoLabel
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 61'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label62: TKorvoLabel
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 62'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label63: TKorvoLabel
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 63'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label64: TKorvoLabel
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 64'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label65: TKorvoLabel
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 65'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label66: TKorvoLabel
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 66'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label67: TKorvoLabel
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 67'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label68: TKorvoLabel
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 68'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label69: TKorvoLabel
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 69'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label70: TKorvoLabel
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 70'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label71: TKorvoLabel
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 71'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label72: TKorvoLabel
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 72'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label73: TKorvoLabel
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 73'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label74: TKorvoLabel
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 74'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label75: TKorvoLabel
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 75'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label76: TKorvoLabel
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 76'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label77: TKorvoLabel
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 77'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label78: TKorvoLabel
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 78'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label79: TKorvoLabel
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 79'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label80: TKorvoLabel
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 80'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label81: TKorvoLabel
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 81'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label82: TKorvoLabel
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 82'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label83: TKorvoLabel
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 83'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label84: TKorvoLabel
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 84'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label85: TKorvoLabel
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 85'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label86: TKorvoLabel
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 86'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label87: TKorvoLabel
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 87'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label88: TKorvoLabel
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 88'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label89: TKorvoLabel
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 89'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label90: TKorvoLabel
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 90'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label91: TKorvoLabel
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 91'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label92: TKorvoLabel
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 92'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label93: TKorvoLabel
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 93'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label94: TKorvoLabel
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 94'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label95: TKorvoLabel
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 95'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label96: TKorvoLabel
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 96'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label97: TKorvoLabel
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 97'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label98: TKorvoLabel
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 98'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label99: TKorvoLabel
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 99'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
  object Label100: TKorvoLabel
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 100'
    HtmlFont.FontName = 'Courier New'
    HtmlFont.FontSize = '-2'
    HtmlFont.Default = []
  end
end
