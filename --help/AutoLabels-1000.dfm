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
    Caption = 'Label 1'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label2: TKorvoLabel
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 2'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label3: TKorvoLabel
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 3'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label4: TKorvoLabel
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 4'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label5: TKorvoLabel
    Left = 480
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 5'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label6: TKorvoLabel
    Left = 600
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 6'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label7: TKorvoLabel
    Left = 720
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 7'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label8: TKorvoLabel
    Left = 840
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 8'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label9: TKorvoLabel
    Left = 960
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 9'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label10: TKorvoLabel
    Left = 1080
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 10'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label11: TKorvoLabel
    Left = 1200
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 11'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label12: TKorvoLabel
    Left = 1320
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 12'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label13: TKorvoLabel
    Left = 1440
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 13'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label14: TKorvoLabel
    Left = 1560
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 14'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label15: TKorvoLabel
    Left = 1680
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 15'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label16: TKorvoLabel
    Left = 1800
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 16'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label17: TKorvoLabel
    Left = 1920
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 17'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label18: TKorvoLabel
    Left = 2040
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 18'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label19: TKorvoLabel
    Left = 2160
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 19'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label20: TKorvoLabel
    Left = 2280
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 20'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label21: TKorvoLabel
    Left = 2400
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 21'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label22: TKorvoLabel
    Left = 2520
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 22'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label23: TKorvoLabel
    Left = 2640
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 23'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label24: TKorvoLabel
    Left = 2760
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 24'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label25: TKorvoLabel
    Left = 2880
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 25'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label26: TKorvoLabel
    Left = 3000
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 26'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label27: TKorvoLabel
    Left = 3120
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 27'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label28: TKorvoLabel
    Left = 3240
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 28'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label29: TKorvoLabel
    Left = 3360
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 29'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label30: TKorvoLabel
    Left = 3480
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 30'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label31: TKorvoLabel
    Left = 3600
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 31'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label32: TKorvoLabel
    Left = 3720
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 32'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label33: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 33'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label34: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 34'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label35: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 35'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label36: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 36'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label37: TKorvoLabel
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 37'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label38: TKorvoLabel
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 38'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label39: TKorvoLabel
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 39'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label40: TKorvoLabel
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 40'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label41: TKorvoLabel
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 41'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label42: TKorvoLabel
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 42'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label43: TKorvoLabel
    Left = 1200
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 43'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label44: TKorvoLabel
    Left = 1320
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 44'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label45: TKorvoLabel
    Left = 1440
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 45'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label46: TKorvoLabel
    Left = 1560
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 46'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label47: TKorvoLabel
    Left = 1680
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 47'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label48: TKorvoLabel
    Left = 1800
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 48'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label49: TKorvoLabel
    Left = 1920
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 49'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label50: TKorvoLabel
    Left = 2040
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 50'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label51: TKorvoLabel
    Left = 2160
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 51'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label52: TKorvoLabel
    Left = 2280
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 52'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label53: TKorvoLabel
    Left = 2400
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 53'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label54: TKorvoLabel
    Left = 2520
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 54'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label55: TKorvoLabel
    Left = 2640
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 55'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label56: TKorvoLabel
    Left = 2760
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 56'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label57: TKorvoLabel
    Left = 2880
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 57'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label58: TKorvoLabel
    Left = 3000
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 58'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label59: TKorvoLabel
    Left = 3120
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 59'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label60: TKorvoLabel
    Left = 3240
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 60'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label61: TKorvoLabel
    Left = 3360
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 61'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label62: TKorvoLabel
    Left = 3480
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 62'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label63: TKorvoLabel
    Left = 3600
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 63'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label64: TKorvoLabel
    Left = 3720
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 64'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label65: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 65'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label66: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 66'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label67: TKorvoLabel
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 67'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label68: TKorvoLabel
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 68'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label69: TKorvoLabel
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 69'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label70: TKorvoLabel
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 70'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label71: TKorvoLabel
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 71'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label72: TKorvoLabel
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 72'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label73: TKorvoLabel
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 73'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label74: TKorvoLabel
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 74'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label75: TKorvoLabel
    Left = 1200
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 75'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label76: TKorvoLabel
    Left = 1320
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 76'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label77: TKorvoLabel
    Left = 1440
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 77'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label78: TKorvoLabel
    Left = 1560
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 78'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label79: TKorvoLabel
    Left = 1680
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 79'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label80: TKorvoLabel
    Left = 1800
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 80'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label81: TKorvoLabel
    Left = 1920
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 81'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label82: TKorvoLabel
    Left = 2040
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 82'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label83: TKorvoLabel
    Left = 2160
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 83'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label84: TKorvoLabel
    Left = 2280
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 84'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label85: TKorvoLabel
    Left = 2400
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 85'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label86: TKorvoLabel
    Left = 2520
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 86'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label87: TKorvoLabel
    Left = 2640
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 87'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label88: TKorvoLabel
    Left = 2760
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 88'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label89: TKorvoLabel
    Left = 2880
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 89'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label90: TKorvoLabel
    Left = 3000
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 90'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label91: TKorvoLabel
    Left = 3120
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 91'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label92: TKorvoLabel
    Left = 3240
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 92'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label93: TKorvoLabel
    Left = 3360
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 93'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label94: TKorvoLabel
    Left = 3480
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 94'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label95: TKorvoLabel
    Left = 3600
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 95'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label96: TKorvoLabel
    Left = 3720
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 96'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label97: TKorvoLabel
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 97'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label98: TKorvoLabel
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 98'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label99: TKorvoLabel
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 99'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label100: TKorvoLabel
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 100'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label101: TKorvoLabel
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 101'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label102: TKorvoLabel
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 102'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label103: TKorvoLabel
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 103'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label104: TKorvoLabel
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 104'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label105: TKorvoLabel
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 105'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label106: TKorvoLabel
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 106'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label107: TKorvoLabel
    Left = 1200
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 107'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label108: TKorvoLabel
    Left = 1320
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 108'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label109: TKorvoLabel
    Left = 1440
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 109'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label110: TKorvoLabel
    Left = 1560
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 110'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label111: TKorvoLabel
    Left = 1680
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 111'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label112: TKorvoLabel
    Left = 1800
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 112'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label113: TKorvoLabel
    Left = 1920
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 113'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label114: TKorvoLabel
    Left = 2040
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 114'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label115: TKorvoLabel
    Left = 2160
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 115'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label116: TKorvoLabel
    Left = 2280
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 116'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label117: TKorvoLabel
    Left = 2400
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 117'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label118: TKorvoLabel
    Left = 2520
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 118'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label119: TKorvoLabel
    Left = 2640
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 119'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label120: TKorvoLabel
    Left = 2760
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 120'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label121: TKorvoLabel
    Left = 2880
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 121'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label122: TKorvoLabel
    Left = 3000
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 122'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label123: TKorvoLabel
    Left = 3120
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 123'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label124: TKorvoLabel
    Left = 3240
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 124'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label125: TKorvoLabel
    Left = 3360
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 125'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label126: TKorvoLabel
    Left = 3480
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 126'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label127: TKorvoLabel
    Left = 3600
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 127'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label128: TKorvoLabel
    Left = 3720
    Top = 90
    Width = 116
    Height = 20
    Caption = 'Label 128'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label129: TKorvoLabel
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 129'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label130: TKorvoLabel
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 130'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label131: TKorvoLabel
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 131'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label132: TKorvoLabel
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 132'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label133: TKorvoLabel
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 133'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label134: TKorvoLabel
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 134'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label135: TKorvoLabel
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 135'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label136: TKorvoLabel
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 136'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label137: TKorvoLabel
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 137'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label138: TKorvoLabel
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 138'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label139: TKorvoLabel
    Left = 1200
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 139'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label140: TKorvoLabel
    Left = 1320
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 140'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label141: TKorvoLabel
    Left = 1440
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 141'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label142: TKorvoLabel
    Left = 1560
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 142'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label143: TKorvoLabel
    Left = 1680
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 143'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label144: TKorvoLabel
    Left = 1800
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 144'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label145: TKorvoLabel
    Left = 1920
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 145'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label146: TKorvoLabel
    Left = 2040
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 146'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label147: TKorvoLabel
    Left = 2160
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 147'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label148: TKorvoLabel
    Left = 2280
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 148'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label149: TKorvoLabel
    Left = 2400
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 149'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label150: TKorvoLabel
    Left = 2520
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 150'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label151: TKorvoLabel
    Left = 2640
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 151'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label152: TKorvoLabel
    Left = 2760
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 152'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label153: TKorvoLabel
    Left = 2880
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 153'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label154: TKorvoLabel
    Left = 3000
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 154'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label155: TKorvoLabel
    Left = 3120
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 155'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label156: TKorvoLabel
    Left = 3240
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 156'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label157: TKorvoLabel
    Left = 3360
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 157'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label158: TKorvoLabel
    Left = 3480
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 158'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label159: TKorvoLabel
    Left = 3600
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 159'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label160: TKorvoLabel
    Left = 3720
    Top = 120
    Width = 116
    Height = 20
    Caption = 'Label 160'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label161: TKorvoLabel
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 161'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label162: TKorvoLabel
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 162'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label163: TKorvoLabel
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 163'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label164: TKorvoLabel
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 164'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label165: TKorvoLabel
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 165'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label166: TKorvoLabel
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 166'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label167: TKorvoLabel
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 167'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label168: TKorvoLabel
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 168'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label169: TKorvoLabel
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 169'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label170: TKorvoLabel
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 170'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label171: TKorvoLabel
    Left = 1200
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 171'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label172: TKorvoLabel
    Left = 1320
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 172'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label173: TKorvoLabel
    Left = 1440
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 173'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label174: TKorvoLabel
    Left = 1560
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 174'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label175: TKorvoLabel
    Left = 1680
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 175'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label176: TKorvoLabel
    Left = 1800
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 176'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label177: TKorvoLabel
    Left = 1920
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 177'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label178: TKorvoLabel
    Left = 2040
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 178'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label179: TKorvoLabel
    Left = 2160
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 179'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label180: TKorvoLabel
    Left = 2280
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 180'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label181: TKorvoLabel
    Left = 2400
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 181'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label182: TKorvoLabel
    Left = 2520
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 182'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label183: TKorvoLabel
    Left = 2640
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 183'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label184: TKorvoLabel
    Left = 2760
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 184'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label185: TKorvoLabel
    Left = 2880
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 185'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label186: TKorvoLabel
    Left = 3000
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 186'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label187: TKorvoLabel
    Left = 3120
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 187'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label188: TKorvoLabel
    Left = 3240
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 188'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label189: TKorvoLabel
    Left = 3360
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 189'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label190: TKorvoLabel
    Left = 3480
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 190'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label191: TKorvoLabel
    Left = 3600
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 191'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label192: TKorvoLabel
    Left = 3720
    Top = 150
    Width = 116
    Height = 20
    Caption = 'Label 192'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label193: TKorvoLabel
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 193'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label194: TKorvoLabel
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 194'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label195: TKorvoLabel
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 195'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label196: TKorvoLabel
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 196'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label197: TKorvoLabel
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 197'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label198: TKorvoLabel
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 198'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label199: TKorvoLabel
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 199'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label200: TKorvoLabel
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 200'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label201: TKorvoLabel
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 201'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label202: TKorvoLabel
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 202'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label203: TKorvoLabel
    Left = 1200
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 203'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label204: TKorvoLabel
    Left = 1320
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 204'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label205: TKorvoLabel
    Left = 1440
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 205'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label206: TKorvoLabel
    Left = 1560
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 206'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label207: TKorvoLabel
    Left = 1680
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 207'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label208: TKorvoLabel
    Left = 1800
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 208'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label209: TKorvoLabel
    Left = 1920
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 209'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label210: TKorvoLabel
    Left = 2040
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 210'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label211: TKorvoLabel
    Left = 2160
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 211'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label212: TKorvoLabel
    Left = 2280
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 212'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label213: TKorvoLabel
    Left = 2400
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 213'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label214: TKorvoLabel
    Left = 2520
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 214'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label215: TKorvoLabel
    Left = 2640
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 215'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label216: TKorvoLabel
    Left = 2760
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 216'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label217: TKorvoLabel
    Left = 2880
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 217'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label218: TKorvoLabel
    Left = 3000
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 218'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label219: TKorvoLabel
    Left = 3120
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 219'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label220: TKorvoLabel
    Left = 3240
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 220'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label221: TKorvoLabel
    Left = 3360
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 221'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label222: TKorvoLabel
    Left = 3480
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 222'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label223: TKorvoLabel
    Left = 3600
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 223'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label224: TKorvoLabel
    Left = 3720
    Top = 180
    Width = 116
    Height = 20
    Caption = 'Label 224'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label225: TKorvoLabel
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 225'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label226: TKorvoLabel
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 226'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label227: TKorvoLabel
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 227'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label228: TKorvoLabel
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 228'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label229: TKorvoLabel
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 229'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label230: TKorvoLabel
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 230'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label231: TKorvoLabel
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 231'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label232: TKorvoLabel
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 232'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label233: TKorvoLabel
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 233'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label234: TKorvoLabel
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 234'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label235: TKorvoLabel
    Left = 1200
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 235'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label236: TKorvoLabel
    Left = 1320
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 236'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label237: TKorvoLabel
    Left = 1440
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 237'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label238: TKorvoLabel
    Left = 1560
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 238'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label239: TKorvoLabel
    Left = 1680
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 239'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label240: TKorvoLabel
    Left = 1800
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 240'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label241: TKorvoLabel
    Left = 1920
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 241'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label242: TKorvoLabel
    Left = 2040
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 242'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label243: TKorvoLabel
    Left = 2160
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 243'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label244: TKorvoLabel
    Left = 2280
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 244'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label245: TKorvoLabel
    Left = 2400
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 245'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label246: TKorvoLabel
    Left = 2520
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 246'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label247: TKorvoLabel
    Left = 2640
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 247'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label248: TKorvoLabel
    Left = 2760
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 248'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label249: TKorvoLabel
    Left = 2880
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 249'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label250: TKorvoLabel
    Left = 3000
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 250'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label251: TKorvoLabel
    Left = 3120
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 251'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label252: TKorvoLabel
    Left = 3240
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 252'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label253: TKorvoLabel
    Left = 3360
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 253'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label254: TKorvoLabel
    Left = 3480
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 254'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label255: TKorvoLabel
    Left = 3600
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 255'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label256: TKorvoLabel
    Left = 3720
    Top = 210
    Width = 116
    Height = 20
    Caption = 'Label 256'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label257: TKorvoLabel
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 257'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label258: TKorvoLabel
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 258'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label259: TKorvoLabel
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 259'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label260: TKorvoLabel
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 260'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label261: TKorvoLabel
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 261'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label262: TKorvoLabel
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 262'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label263: TKorvoLabel
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 263'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label264: TKorvoLabel
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 264'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label265: TKorvoLabel
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 265'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label266: TKorvoLabel
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 266'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label267: TKorvoLabel
    Left = 1200
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 267'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label268: TKorvoLabel
    Left = 1320
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 268'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label269: TKorvoLabel
    Left = 1440
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 269'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label270: TKorvoLabel
    Left = 1560
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 270'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label271: TKorvoLabel
    Left = 1680
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 271'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label272: TKorvoLabel
    Left = 1800
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 272'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label273: TKorvoLabel
    Left = 1920
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 273'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label274: TKorvoLabel
    Left = 2040
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 274'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label275: TKorvoLabel
    Left = 2160
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 275'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label276: TKorvoLabel
    Left = 2280
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 276'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label277: TKorvoLabel
    Left = 2400
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 277'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label278: TKorvoLabel
    Left = 2520
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 278'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label279: TKorvoLabel
    Left = 2640
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 279'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label280: TKorvoLabel
    Left = 2760
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 280'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label281: TKorvoLabel
    Left = 2880
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 281'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label282: TKorvoLabel
    Left = 3000
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 282'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label283: TKorvoLabel
    Left = 3120
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 283'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label284: TKorvoLabel
    Left = 3240
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 284'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label285: TKorvoLabel
    Left = 3360
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 285'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label286: TKorvoLabel
    Left = 3480
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 286'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label287: TKorvoLabel
    Left = 3600
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 287'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label288: TKorvoLabel
    Left = 3720
    Top = 240
    Width = 116
    Height = 20
    Caption = 'Label 288'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label289: TKorvoLabel
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 289'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label290: TKorvoLabel
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 290'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label291: TKorvoLabel
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 291'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label292: TKorvoLabel
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 292'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label293: TKorvoLabel
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 293'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label294: TKorvoLabel
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 294'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label295: TKorvoLabel
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 295'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label296: TKorvoLabel
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 296'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label297: TKorvoLabel
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 297'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label298: TKorvoLabel
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 298'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label299: TKorvoLabel
    Left = 1200
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 299'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label300: TKorvoLabel
    Left = 1320
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 300'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label301: TKorvoLabel
    Left = 1440
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 301'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label302: TKorvoLabel
    Left = 1560
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 302'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label303: TKorvoLabel
    Left = 1680
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 303'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label304: TKorvoLabel
    Left = 1800
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 304'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label305: TKorvoLabel
    Left = 1920
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 305'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label306: TKorvoLabel
    Left = 2040
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 306'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label307: TKorvoLabel
    Left = 2160
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 307'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label308: TKorvoLabel
    Left = 2280
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 308'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label309: TKorvoLabel
    Left = 2400
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 309'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label310: TKorvoLabel
    Left = 2520
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 310'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label311: TKorvoLabel
    Left = 2640
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 311'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label312: TKorvoLabel
    Left = 2760
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 312'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label313: TKorvoLabel
    Left = 2880
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 313'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label314: TKorvoLabel
    Left = 3000
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 314'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label315: TKorvoLabel
    Left = 3120
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 315'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label316: TKorvoLabel
    Left = 3240
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 316'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label317: TKorvoLabel
    Left = 3360
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 317'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label318: TKorvoLabel
    Left = 3480
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 318'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label319: TKorvoLabel
    Left = 3600
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 319'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label320: TKorvoLabel
    Left = 3720
    Top = 270
    Width = 116
    Height = 20
    Caption = 'Label 320'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label321: TKorvoLabel
    Left = 0
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 321'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label322: TKorvoLabel
    Left = 120
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 322'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label323: TKorvoLabel
    Left = 240
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 323'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label324: TKorvoLabel
    Left = 360
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 324'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label325: TKorvoLabel
    Left = 480
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 325'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label326: TKorvoLabel
    Left = 600
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 326'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label327: TKorvoLabel
    Left = 720
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 327'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label328: TKorvoLabel
    Left = 840
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 328'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label329: TKorvoLabel
    Left = 960
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 329'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label330: TKorvoLabel
    Left = 1080
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 330'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label331: TKorvoLabel
    Left = 1200
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 331'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label332: TKorvoLabel
    Left = 1320
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 332'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label333: TKorvoLabel
    Left = 1440
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 333'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label334: TKorvoLabel
    Left = 1560
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 334'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label335: TKorvoLabel
    Left = 1680
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 335'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label336: TKorvoLabel
    Left = 1800
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 336'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label337: TKorvoLabel
    Left = 1920
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 337'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label338: TKorvoLabel
    Left = 2040
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 338'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label339: TKorvoLabel
    Left = 2160
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 339'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label340: TKorvoLabel
    Left = 2280
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 340'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label341: TKorvoLabel
    Left = 2400
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 341'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label342: TKorvoLabel
    Left = 2520
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 342'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label343: TKorvoLabel
    Left = 2640
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 343'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label344: TKorvoLabel
    Left = 2760
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 344'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label345: TKorvoLabel
    Left = 2880
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 345'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label346: TKorvoLabel
    Left = 3000
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 346'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label347: TKorvoLabel
    Left = 3120
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 347'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label348: TKorvoLabel
    Left = 3240
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 348'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label349: TKorvoLabel
    Left = 3360
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 349'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label350: TKorvoLabel
    Left = 3480
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 350'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label351: TKorvoLabel
    Left = 3600
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 351'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label352: TKorvoLabel
    Left = 3720
    Top = 300
    Width = 116
    Height = 20
    Caption = 'Label 352'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label353: TKorvoLabel
    Left = 0
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 353'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label354: TKorvoLabel
    Left = 120
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 354'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label355: TKorvoLabel
    Left = 240
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 355'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label356: TKorvoLabel
    Left = 360
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 356'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label357: TKorvoLabel
    Left = 480
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 357'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label358: TKorvoLabel
    Left = 600
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 358'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label359: TKorvoLabel
    Left = 720
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 359'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label360: TKorvoLabel
    Left = 840
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 360'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label361: TKorvoLabel
    Left = 960
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 361'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label362: TKorvoLabel
    Left = 1080
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 362'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label363: TKorvoLabel
    Left = 1200
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 363'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label364: TKorvoLabel
    Left = 1320
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 364'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label365: TKorvoLabel
    Left = 1440
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 365'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label366: TKorvoLabel
    Left = 1560
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 366'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label367: TKorvoLabel
    Left = 1680
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 367'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label368: TKorvoLabel
    Left = 1800
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 368'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label369: TKorvoLabel
    Left = 1920
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 369'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label370: TKorvoLabel
    Left = 2040
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 370'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label371: TKorvoLabel
    Left = 2160
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 371'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label372: TKorvoLabel
    Left = 2280
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 372'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label373: TKorvoLabel
    Left = 2400
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 373'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label374: TKorvoLabel
    Left = 2520
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 374'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label375: TKorvoLabel
    Left = 2640
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 375'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label376: TKorvoLabel
    Left = 2760
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 376'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label377: TKorvoLabel
    Left = 2880
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 377'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label378: TKorvoLabel
    Left = 3000
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 378'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label379: TKorvoLabel
    Left = 3120
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 379'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label380: TKorvoLabel
    Left = 3240
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 380'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label381: TKorvoLabel
    Left = 3360
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 381'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label382: TKorvoLabel
    Left = 3480
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 382'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label383: TKorvoLabel
    Left = 3600
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 383'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label384: TKorvoLabel
    Left = 3720
    Top = 330
    Width = 116
    Height = 20
    Caption = 'Label 384'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label385: TKorvoLabel
    Left = 0
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 385'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label386: TKorvoLabel
    Left = 120
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 386'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label387: TKorvoLabel
    Left = 240
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 387'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label388: TKorvoLabel
    Left = 360
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 388'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label389: TKorvoLabel
    Left = 480
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 389'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label390: TKorvoLabel
    Left = 600
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 390'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label391: TKorvoLabel
    Left = 720
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 391'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label392: TKorvoLabel
    Left = 840
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 392'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label393: TKorvoLabel
    Left = 960
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 393'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label394: TKorvoLabel
    Left = 1080
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 394'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label395: TKorvoLabel
    Left = 1200
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 395'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label396: TKorvoLabel
    Left = 1320
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 396'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label397: TKorvoLabel
    Left = 1440
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 397'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label398: TKorvoLabel
    Left = 1560
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 398'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label399: TKorvoLabel
    Left = 1680
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 399'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label400: TKorvoLabel
    Left = 1800
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 400'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label401: TKorvoLabel
    Left = 1920
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 401'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label402: TKorvoLabel
    Left = 2040
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 402'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label403: TKorvoLabel
    Left = 2160
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 403'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label404: TKorvoLabel
    Left = 2280
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 404'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label405: TKorvoLabel
    Left = 2400
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 405'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label406: TKorvoLabel
    Left = 2520
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 406'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label407: TKorvoLabel
    Left = 2640
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 407'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label408: TKorvoLabel
    Left = 2760
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 408'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label409: TKorvoLabel
    Left = 2880
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 409'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label410: TKorvoLabel
    Left = 3000
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 410'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label411: TKorvoLabel
    Left = 3120
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 411'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label412: TKorvoLabel
    Left = 3240
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 412'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label413: TKorvoLabel
    Left = 3360
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 413'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label414: TKorvoLabel
    Left = 3480
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 414'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label415: TKorvoLabel
    Left = 3600
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 415'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label416: TKorvoLabel
    Left = 3720
    Top = 360
    Width = 116
    Height = 20
    Caption = 'Label 416'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label417: TKorvoLabel
    Left = 0
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 417'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label418: TKorvoLabel
    Left = 120
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 418'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label419: TKorvoLabel
    Left = 240
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 419'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label420: TKorvoLabel
    Left = 360
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 420'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label421: TKorvoLabel
    Left = 480
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 421'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label422: TKorvoLabel
    Left = 600
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 422'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label423: TKorvoLabel
    Left = 720
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 423'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label424: TKorvoLabel
    Left = 840
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 424'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label425: TKorvoLabel
    Left = 960
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 425'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label426: TKorvoLabel
    Left = 1080
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 426'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label427: TKorvoLabel
    Left = 1200
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 427'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label428: TKorvoLabel
    Left = 1320
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 428'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label429: TKorvoLabel
    Left = 1440
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 429'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label430: TKorvoLabel
    Left = 1560
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 430'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label431: TKorvoLabel
    Left = 1680
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 431'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label432: TKorvoLabel
    Left = 1800
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 432'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label433: TKorvoLabel
    Left = 1920
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 433'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label434: TKorvoLabel
    Left = 2040
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 434'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label435: TKorvoLabel
    Left = 2160
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 435'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label436: TKorvoLabel
    Left = 2280
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 436'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label437: TKorvoLabel
    Left = 2400
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 437'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label438: TKorvoLabel
    Left = 2520
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 438'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label439: TKorvoLabel
    Left = 2640
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 439'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label440: TKorvoLabel
    Left = 2760
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 440'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label441: TKorvoLabel
    Left = 2880
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 441'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label442: TKorvoLabel
    Left = 3000
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 442'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label443: TKorvoLabel
    Left = 3120
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 443'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label444: TKorvoLabel
    Left = 3240
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 444'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label445: TKorvoLabel
    Left = 3360
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 445'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label446: TKorvoLabel
    Left = 3480
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 446'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label447: TKorvoLabel
    Left = 3600
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 447'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label448: TKorvoLabel
    Left = 3720
    Top = 390
    Width = 116
    Height = 20
    Caption = 'Label 448'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label449: TKorvoLabel
    Left = 0
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 449'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label450: TKorvoLabel
    Left = 120
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 450'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label451: TKorvoLabel
    Left = 240
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 451'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label452: TKorvoLabel
    Left = 360
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 452'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label453: TKorvoLabel
    Left = 480
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 453'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label454: TKorvoLabel
    Left = 600
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 454'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label455: TKorvoLabel
    Left = 720
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 455'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label456: TKorvoLabel
    Left = 840
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 456'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label457: TKorvoLabel
    Left = 960
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 457'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label458: TKorvoLabel
    Left = 1080
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 458'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label459: TKorvoLabel
    Left = 1200
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 459'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label460: TKorvoLabel
    Left = 1320
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 460'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label461: TKorvoLabel
    Left = 1440
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 461'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label462: TKorvoLabel
    Left = 1560
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 462'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label463: TKorvoLabel
    Left = 1680
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 463'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label464: TKorvoLabel
    Left = 1800
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 464'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label465: TKorvoLabel
    Left = 1920
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 465'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label466: TKorvoLabel
    Left = 2040
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 466'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label467: TKorvoLabel
    Left = 2160
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 467'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label468: TKorvoLabel
    Left = 2280
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 468'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label469: TKorvoLabel
    Left = 2400
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 469'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label470: TKorvoLabel
    Left = 2520
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 470'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label471: TKorvoLabel
    Left = 2640
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 471'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label472: TKorvoLabel
    Left = 2760
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 472'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label473: TKorvoLabel
    Left = 2880
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 473'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label474: TKorvoLabel
    Left = 3000
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 474'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label475: TKorvoLabel
    Left = 3120
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 475'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label476: TKorvoLabel
    Left = 3240
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 476'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label477: TKorvoLabel
    Left = 3360
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 477'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label478: TKorvoLabel
    Left = 3480
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 478'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label479: TKorvoLabel
    Left = 3600
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 479'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label480: TKorvoLabel
    Left = 3720
    Top = 420
    Width = 116
    Height = 20
    Caption = 'Label 480'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label481: TKorvoLabel
    Left = 0
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 481'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label482: TKorvoLabel
    Left = 120
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 482'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label483: TKorvoLabel
    Left = 240
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 483'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label484: TKorvoLabel
    Left = 360
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 484'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label485: TKorvoLabel
    Left = 480
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 485'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label486: TKorvoLabel
    Left = 600
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 486'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label487: TKorvoLabel
    Left = 720
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 487'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label488: TKorvoLabel
    Left = 840
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 488'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label489: TKorvoLabel
    Left = 960
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 489'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label490: TKorvoLabel
    Left = 1080
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 490'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label491: TKorvoLabel
    Left = 1200
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 491'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label492: TKorvoLabel
    Left = 1320
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 492'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label493: TKorvoLabel
    Left = 1440
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 493'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label494: TKorvoLabel
    Left = 1560
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 494'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label495: TKorvoLabel
    Left = 1680
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 495'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label496: TKorvoLabel
    Left = 1800
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 496'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label497: TKorvoLabel
    Left = 1920
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 497'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label498: TKorvoLabel
    Left = 2040
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 498'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label499: TKorvoLabel
    Left = 2160
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 499'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label500: TKorvoLabel
    Left = 2280
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 500'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label501: TKorvoLabel
    Left = 2400
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 501'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label502: TKorvoLabel
    Left = 2520
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 502'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label503: TKorvoLabel
    Left = 2640
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 503'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label504: TKorvoLabel
    Left = 2760
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 504'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label505: TKorvoLabel
    Left = 2880
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 505'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label506: TKorvoLabel
    Left = 3000
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 506'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label507: TKorvoLabel
    Left = 3120
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 507'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label508: TKorvoLabel
    Left = 3240
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 508'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label509: TKorvoLabel
    Left = 3360
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 509'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label510: TKorvoLabel
    Left = 3480
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 510'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label511: TKorvoLabel
    Left = 3600
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 511'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label512: TKorvoLabel
    Left = 3720
    Top = 450
    Width = 116
    Height = 20
    Caption = 'Label 512'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label513: TKorvoLabel
    Left = 0
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 513'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label514: TKorvoLabel
    Left = 120
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 514'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label515: TKorvoLabel
    Left = 240
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 515'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label516: TKorvoLabel
    Left = 360
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 516'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label517: TKorvoLabel
    Left = 480
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 517'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label518: TKorvoLabel
    Left = 600
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 518'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label519: TKorvoLabel
    Left = 720
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 519'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label520: TKorvoLabel
    Left = 840
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 520'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label521: TKorvoLabel
    Left = 960
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 521'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label522: TKorvoLabel
    Left = 1080
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 522'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label523: TKorvoLabel
    Left = 1200
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 523'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label524: TKorvoLabel
    Left = 1320
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 524'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label525: TKorvoLabel
    Left = 1440
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 525'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label526: TKorvoLabel
    Left = 1560
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 526'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label527: TKorvoLabel
    Left = 1680
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 527'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label528: TKorvoLabel
    Left = 1800
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 528'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label529: TKorvoLabel
    Left = 1920
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 529'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label530: TKorvoLabel
    Left = 2040
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 530'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label531: TKorvoLabel
    Left = 2160
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 531'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label532: TKorvoLabel
    Left = 2280
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 532'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label533: TKorvoLabel
    Left = 2400
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 533'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label534: TKorvoLabel
    Left = 2520
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 534'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label535: TKorvoLabel
    Left = 2640
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 535'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label536: TKorvoLabel
    Left = 2760
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 536'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label537: TKorvoLabel
    Left = 2880
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 537'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label538: TKorvoLabel
    Left = 3000
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 538'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label539: TKorvoLabel
    Left = 3120
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 539'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label540: TKorvoLabel
    Left = 3240
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 540'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label541: TKorvoLabel
    Left = 3360
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 541'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label542: TKorvoLabel
    Left = 3480
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 542'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label543: TKorvoLabel
    Left = 3600
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 543'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label544: TKorvoLabel
    Left = 3720
    Top = 480
    Width = 116
    Height = 20
    Caption = 'Label 544'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label545: TKorvoLabel
    Left = 0
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 545'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label546: TKorvoLabel
    Left = 120
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 546'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label547: TKorvoLabel
    Left = 240
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 547'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label548: TKorvoLabel
    Left = 360
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 548'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label549: TKorvoLabel
    Left = 480
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 549'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label550: TKorvoLabel
    Left = 600
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 550'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label551: TKorvoLabel
    Left = 720
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 551'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label552: TKorvoLabel
    Left = 840
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 552'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label553: TKorvoLabel
    Left = 960
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 553'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label554: TKorvoLabel
    Left = 1080
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 554'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label555: TKorvoLabel
    Left = 1200
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 555'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label556: TKorvoLabel
    Left = 1320
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 556'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label557: TKorvoLabel
    Left = 1440
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 557'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label558: TKorvoLabel
    Left = 1560
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 558'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label559: TKorvoLabel
    Left = 1680
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 559'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label560: TKorvoLabel
    Left = 1800
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 560'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label561: TKorvoLabel
    Left = 1920
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 561'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label562: TKorvoLabel
    Left = 2040
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 562'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label563: TKorvoLabel
    Left = 2160
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 563'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label564: TKorvoLabel
    Left = 2280
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 564'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label565: TKorvoLabel
    Left = 2400
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 565'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label566: TKorvoLabel
    Left = 2520
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 566'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label567: TKorvoLabel
    Left = 2640
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 567'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label568: TKorvoLabel
    Left = 2760
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 568'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label569: TKorvoLabel
    Left = 2880
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 569'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label570: TKorvoLabel
    Left = 3000
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 570'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label571: TKorvoLabel
    Left = 3120
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 571'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label572: TKorvoLabel
    Left = 3240
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 572'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label573: TKorvoLabel
    Left = 3360
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 573'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label574: TKorvoLabel
    Left = 3480
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 574'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label575: TKorvoLabel
    Left = 3600
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 575'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label576: TKorvoLabel
    Left = 3720
    Top = 510
    Width = 116
    Height = 20
    Caption = 'Label 576'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label577: TKorvoLabel
    Left = 0
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 577'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label578: TKorvoLabel
    Left = 120
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 578'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label579: TKorvoLabel
    Left = 240
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 579'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label580: TKorvoLabel
    Left = 360
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 580'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label581: TKorvoLabel
    Left = 480
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 581'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label582: TKorvoLabel
    Left = 600
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 582'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label583: TKorvoLabel
    Left = 720
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 583'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label584: TKorvoLabel
    Left = 840
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 584'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label585: TKorvoLabel
    Left = 960
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 585'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label586: TKorvoLabel
    Left = 1080
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 586'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label587: TKorvoLabel
    Left = 1200
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 587'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label588: TKorvoLabel
    Left = 1320
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 588'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label589: TKorvoLabel
    Left = 1440
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 589'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label590: TKorvoLabel
    Left = 1560
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 590'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label591: TKorvoLabel
    Left = 1680
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 591'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label592: TKorvoLabel
    Left = 1800
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 592'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label593: TKorvoLabel
    Left = 1920
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 593'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label594: TKorvoLabel
    Left = 2040
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 594'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label595: TKorvoLabel
    Left = 2160
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 595'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label596: TKorvoLabel
    Left = 2280
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 596'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label597: TKorvoLabel
    Left = 2400
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 597'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label598: TKorvoLabel
    Left = 2520
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 598'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label599: TKorvoLabel
    Left = 2640
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 599'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label600: TKorvoLabel
    Left = 2760
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 600'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label601: TKorvoLabel
    Left = 2880
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 601'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label602: TKorvoLabel
    Left = 3000
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 602'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label603: TKorvoLabel
    Left = 3120
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 603'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label604: TKorvoLabel
    Left = 3240
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 604'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label605: TKorvoLabel
    Left = 3360
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 605'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label606: TKorvoLabel
    Left = 3480
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 606'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label607: TKorvoLabel
    Left = 3600
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 607'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label608: TKorvoLabel
    Left = 3720
    Top = 540
    Width = 116
    Height = 20
    Caption = 'Label 608'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label609: TKorvoLabel
    Left = 0
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 609'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label610: TKorvoLabel
    Left = 120
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 610'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label611: TKorvoLabel
    Left = 240
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 611'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label612: TKorvoLabel
    Left = 360
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 612'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label613: TKorvoLabel
    Left = 480
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 613'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label614: TKorvoLabel
    Left = 600
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 614'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label615: TKorvoLabel
    Left = 720
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 615'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label616: TKorvoLabel
    Left = 840
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 616'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label617: TKorvoLabel
    Left = 960
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 617'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label618: TKorvoLabel
    Left = 1080
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 618'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label619: TKorvoLabel
    Left = 1200
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 619'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label620: TKorvoLabel
    Left = 1320
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 620'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label621: TKorvoLabel
    Left = 1440
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 621'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label622: TKorvoLabel
    Left = 1560
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 622'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label623: TKorvoLabel
    Left = 1680
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 623'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label624: TKorvoLabel
    Left = 1800
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 624'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label625: TKorvoLabel
    Left = 1920
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 625'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label626: TKorvoLabel
    Left = 2040
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 626'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label627: TKorvoLabel
    Left = 2160
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 627'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label628: TKorvoLabel
    Left = 2280
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 628'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label629: TKorvoLabel
    Left = 2400
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 629'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label630: TKorvoLabel
    Left = 2520
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 630'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label631: TKorvoLabel
    Left = 2640
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 631'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label632: TKorvoLabel
    Left = 2760
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 632'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label633: TKorvoLabel
    Left = 2880
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 633'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label634: TKorvoLabel
    Left = 3000
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 634'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label635: TKorvoLabel
    Left = 3120
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 635'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label636: TKorvoLabel
    Left = 3240
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 636'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label637: TKorvoLabel
    Left = 3360
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 637'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label638: TKorvoLabel
    Left = 3480
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 638'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label639: TKorvoLabel
    Left = 3600
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 639'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label640: TKorvoLabel
    Left = 3720
    Top = 570
    Width = 116
    Height = 20
    Caption = 'Label 640'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label641: TKorvoLabel
    Left = 0
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 641'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label642: TKorvoLabel
    Left = 120
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 642'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label643: TKorvoLabel
    Left = 240
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 643'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label644: TKorvoLabel
    Left = 360
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 644'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label645: TKorvoLabel
    Left = 480
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 645'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label646: TKorvoLabel
    Left = 600
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 646'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label647: TKorvoLabel
    Left = 720
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 647'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label648: TKorvoLabel
    Left = 840
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 648'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label649: TKorvoLabel
    Left = 960
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 649'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label650: TKorvoLabel
    Left = 1080
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 650'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label651: TKorvoLabel
    Left = 1200
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 651'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label652: TKorvoLabel
    Left = 1320
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 652'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label653: TKorvoLabel
    Left = 1440
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 653'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label654: TKorvoLabel
    Left = 1560
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 654'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label655: TKorvoLabel
    Left = 1680
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 655'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label656: TKorvoLabel
    Left = 1800
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 656'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label657: TKorvoLabel
    Left = 1920
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 657'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label658: TKorvoLabel
    Left = 2040
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 658'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label659: TKorvoLabel
    Left = 2160
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 659'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label660: TKorvoLabel
    Left = 2280
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 660'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label661: TKorvoLabel
    Left = 2400
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 661'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label662: TKorvoLabel
    Left = 2520
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 662'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label663: TKorvoLabel
    Left = 2640
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 663'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label664: TKorvoLabel
    Left = 2760
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 664'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label665: TKorvoLabel
    Left = 2880
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 665'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label666: TKorvoLabel
    Left = 3000
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 666'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label667: TKorvoLabel
    Left = 3120
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 667'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label668: TKorvoLabel
    Left = 3240
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 668'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label669: TKorvoLabel
    Left = 3360
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 669'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label670: TKorvoLabel
    Left = 3480
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 670'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label671: TKorvoLabel
    Left = 3600
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 671'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label672: TKorvoLabel
    Left = 3720
    Top = 600
    Width = 116
    Height = 20
    Caption = 'Label 672'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label673: TKorvoLabel
    Left = 0
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 673'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label674: TKorvoLabel
    Left = 120
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 674'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label675: TKorvoLabel
    Left = 240
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 675'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label676: TKorvoLabel
    Left = 360
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 676'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label677: TKorvoLabel
    Left = 480
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 677'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label678: TKorvoLabel
    Left = 600
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 678'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label679: TKorvoLabel
    Left = 720
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 679'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label680: TKorvoLabel
    Left = 840
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 680'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label681: TKorvoLabel
    Left = 960
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 681'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label682: TKorvoLabel
    Left = 1080
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 682'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label683: TKorvoLabel
    Left = 1200
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 683'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label684: TKorvoLabel
    Left = 1320
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 684'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label685: TKorvoLabel
    Left = 1440
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 685'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label686: TKorvoLabel
    Left = 1560
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 686'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label687: TKorvoLabel
    Left = 1680
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 687'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label688: TKorvoLabel
    Left = 1800
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 688'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label689: TKorvoLabel
    Left = 1920
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 689'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label690: TKorvoLabel
    Left = 2040
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 690'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label691: TKorvoLabel
    Left = 2160
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 691'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label692: TKorvoLabel
    Left = 2280
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 692'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label693: TKorvoLabel
    Left = 2400
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 693'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label694: TKorvoLabel
    Left = 2520
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 694'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label695: TKorvoLabel
    Left = 2640
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 695'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label696: TKorvoLabel
    Left = 2760
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 696'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label697: TKorvoLabel
    Left = 2880
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 697'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label698: TKorvoLabel
    Left = 3000
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 698'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label699: TKorvoLabel
    Left = 3120
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 699'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label700: TKorvoLabel
    Left = 3240
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 700'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label701: TKorvoLabel
    Left = 3360
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 701'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label702: TKorvoLabel
    Left = 3480
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 702'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label703: TKorvoLabel
    Left = 3600
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 703'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label704: TKorvoLabel
    Left = 3720
    Top = 630
    Width = 116
    Height = 20
    Caption = 'Label 704'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label705: TKorvoLabel
    Left = 0
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 705'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label706: TKorvoLabel
    Left = 120
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 706'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label707: TKorvoLabel
    Left = 240
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 707'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label708: TKorvoLabel
    Left = 360
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 708'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label709: TKorvoLabel
    Left = 480
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 709'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label710: TKorvoLabel
    Left = 600
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 710'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label711: TKorvoLabel
    Left = 720
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 711'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label712: TKorvoLabel
    Left = 840
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 712'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label713: TKorvoLabel
    Left = 960
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 713'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label714: TKorvoLabel
    Left = 1080
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 714'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label715: TKorvoLabel
    Left = 1200
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 715'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label716: TKorvoLabel
    Left = 1320
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 716'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label717: TKorvoLabel
    Left = 1440
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 717'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label718: TKorvoLabel
    Left = 1560
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 718'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label719: TKorvoLabel
    Left = 1680
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 719'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label720: TKorvoLabel
    Left = 1800
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 720'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label721: TKorvoLabel
    Left = 1920
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 721'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label722: TKorvoLabel
    Left = 2040
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 722'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label723: TKorvoLabel
    Left = 2160
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 723'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label724: TKorvoLabel
    Left = 2280
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 724'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label725: TKorvoLabel
    Left = 2400
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 725'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label726: TKorvoLabel
    Left = 2520
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 726'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label727: TKorvoLabel
    Left = 2640
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 727'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label728: TKorvoLabel
    Left = 2760
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 728'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label729: TKorvoLabel
    Left = 2880
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 729'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label730: TKorvoLabel
    Left = 3000
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 730'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label731: TKorvoLabel
    Left = 3120
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 731'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label732: TKorvoLabel
    Left = 3240
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 732'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label733: TKorvoLabel
    Left = 3360
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 733'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label734: TKorvoLabel
    Left = 3480
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 734'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label735: TKorvoLabel
    Left = 3600
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 735'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label736: TKorvoLabel
    Left = 3720
    Top = 660
    Width = 116
    Height = 20
    Caption = 'Label 736'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label737: TKorvoLabel
    Left = 0
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 737'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label738: TKorvoLabel
    Left = 120
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 738'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label739: TKorvoLabel
    Left = 240
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 739'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label740: TKorvoLabel
    Left = 360
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 740'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label741: TKorvoLabel
    Left = 480
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 741'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label742: TKorvoLabel
    Left = 600
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 742'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label743: TKorvoLabel
    Left = 720
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 743'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label744: TKorvoLabel
    Left = 840
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 744'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label745: TKorvoLabel
    Left = 960
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 745'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label746: TKorvoLabel
    Left = 1080
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 746'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label747: TKorvoLabel
    Left = 1200
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 747'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label748: TKorvoLabel
    Left = 1320
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 748'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label749: TKorvoLabel
    Left = 1440
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 749'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label750: TKorvoLabel
    Left = 1560
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 750'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label751: TKorvoLabel
    Left = 1680
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 751'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label752: TKorvoLabel
    Left = 1800
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 752'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label753: TKorvoLabel
    Left = 1920
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 753'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label754: TKorvoLabel
    Left = 2040
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 754'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label755: TKorvoLabel
    Left = 2160
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 755'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label756: TKorvoLabel
    Left = 2280
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 756'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label757: TKorvoLabel
    Left = 2400
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 757'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label758: TKorvoLabel
    Left = 2520
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 758'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label759: TKorvoLabel
    Left = 2640
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 759'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label760: TKorvoLabel
    Left = 2760
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 760'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label761: TKorvoLabel
    Left = 2880
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 761'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label762: TKorvoLabel
    Left = 3000
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 762'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label763: TKorvoLabel
    Left = 3120
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 763'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label764: TKorvoLabel
    Left = 3240
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 764'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label765: TKorvoLabel
    Left = 3360
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 765'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label766: TKorvoLabel
    Left = 3480
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 766'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label767: TKorvoLabel
    Left = 3600
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 767'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label768: TKorvoLabel
    Left = 3720
    Top = 690
    Width = 116
    Height = 20
    Caption = 'Label 768'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label769: TKorvoLabel
    Left = 0
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 769'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label770: TKorvoLabel
    Left = 120
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 770'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label771: TKorvoLabel
    Left = 240
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 771'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label772: TKorvoLabel
    Left = 360
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 772'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label773: TKorvoLabel
    Left = 480
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 773'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label774: TKorvoLabel
    Left = 600
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 774'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label775: TKorvoLabel
    Left = 720
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 775'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label776: TKorvoLabel
    Left = 840
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 776'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label777: TKorvoLabel
    Left = 960
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 777'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label778: TKorvoLabel
    Left = 1080
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 778'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label779: TKorvoLabel
    Left = 1200
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 779'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label780: TKorvoLabel
    Left = 1320
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 780'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label781: TKorvoLabel
    Left = 1440
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 781'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label782: TKorvoLabel
    Left = 1560
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 782'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label783: TKorvoLabel
    Left = 1680
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 783'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label784: TKorvoLabel
    Left = 1800
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 784'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label785: TKorvoLabel
    Left = 1920
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 785'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label786: TKorvoLabel
    Left = 2040
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 786'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label787: TKorvoLabel
    Left = 2160
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 787'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label788: TKorvoLabel
    Left = 2280
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 788'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label789: TKorvoLabel
    Left = 2400
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 789'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label790: TKorvoLabel
    Left = 2520
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 790'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label791: TKorvoLabel
    Left = 2640
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 791'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label792: TKorvoLabel
    Left = 2760
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 792'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label793: TKorvoLabel
    Left = 2880
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 793'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label794: TKorvoLabel
    Left = 3000
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 794'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label795: TKorvoLabel
    Left = 3120
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 795'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label796: TKorvoLabel
    Left = 3240
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 796'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label797: TKorvoLabel
    Left = 3360
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 797'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label798: TKorvoLabel
    Left = 3480
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 798'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label799: TKorvoLabel
    Left = 3600
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 799'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label800: TKorvoLabel
    Left = 3720
    Top = 720
    Width = 116
    Height = 20
    Caption = 'Label 800'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label801: TKorvoLabel
    Left = 0
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 801'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label802: TKorvoLabel
    Left = 120
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 802'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label803: TKorvoLabel
    Left = 240
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 803'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label804: TKorvoLabel
    Left = 360
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 804'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label805: TKorvoLabel
    Left = 480
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 805'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label806: TKorvoLabel
    Left = 600
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 806'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label807: TKorvoLabel
    Left = 720
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 807'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label808: TKorvoLabel
    Left = 840
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 808'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label809: TKorvoLabel
    Left = 960
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 809'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label810: TKorvoLabel
    Left = 1080
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 810'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label811: TKorvoLabel
    Left = 1200
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 811'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label812: TKorvoLabel
    Left = 1320
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 812'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label813: TKorvoLabel
    Left = 1440
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 813'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label814: TKorvoLabel
    Left = 1560
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 814'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label815: TKorvoLabel
    Left = 1680
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 815'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label816: TKorvoLabel
    Left = 1800
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 816'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label817: TKorvoLabel
    Left = 1920
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 817'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label818: TKorvoLabel
    Left = 2040
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 818'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label819: TKorvoLabel
    Left = 2160
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 819'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label820: TKorvoLabel
    Left = 2280
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 820'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label821: TKorvoLabel
    Left = 2400
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 821'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label822: TKorvoLabel
    Left = 2520
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 822'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label823: TKorvoLabel
    Left = 2640
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 823'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label824: TKorvoLabel
    Left = 2760
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 824'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label825: TKorvoLabel
    Left = 2880
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 825'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label826: TKorvoLabel
    Left = 3000
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 826'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label827: TKorvoLabel
    Left = 3120
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 827'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label828: TKorvoLabel
    Left = 3240
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 828'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label829: TKorvoLabel
    Left = 3360
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 829'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label830: TKorvoLabel
    Left = 3480
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 830'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label831: TKorvoLabel
    Left = 3600
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 831'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label832: TKorvoLabel
    Left = 3720
    Top = 750
    Width = 116
    Height = 20
    Caption = 'Label 832'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label833: TKorvoLabel
    Left = 0
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 833'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label834: TKorvoLabel
    Left = 120
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 834'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label835: TKorvoLabel
    Left = 240
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 835'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label836: TKorvoLabel
    Left = 360
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 836'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label837: TKorvoLabel
    Left = 480
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 837'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label838: TKorvoLabel
    Left = 600
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 838'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label839: TKorvoLabel
    Left = 720
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 839'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label840: TKorvoLabel
    Left = 840
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 840'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label841: TKorvoLabel
    Left = 960
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 841'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label842: TKorvoLabel
    Left = 1080
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 842'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label843: TKorvoLabel
    Left = 1200
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 843'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label844: TKorvoLabel
    Left = 1320
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 844'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label845: TKorvoLabel
    Left = 1440
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 845'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label846: TKorvoLabel
    Left = 1560
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 846'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label847: TKorvoLabel
    Left = 1680
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 847'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label848: TKorvoLabel
    Left = 1800
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 848'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label849: TKorvoLabel
    Left = 1920
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 849'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label850: TKorvoLabel
    Left = 2040
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 850'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label851: TKorvoLabel
    Left = 2160
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 851'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label852: TKorvoLabel
    Left = 2280
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 852'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label853: TKorvoLabel
    Left = 2400
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 853'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label854: TKorvoLabel
    Left = 2520
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 854'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label855: TKorvoLabel
    Left = 2640
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 855'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label856: TKorvoLabel
    Left = 2760
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 856'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label857: TKorvoLabel
    Left = 2880
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 857'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label858: TKorvoLabel
    Left = 3000
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 858'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label859: TKorvoLabel
    Left = 3120
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 859'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label860: TKorvoLabel
    Left = 3240
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 860'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label861: TKorvoLabel
    Left = 3360
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 861'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label862: TKorvoLabel
    Left = 3480
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 862'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label863: TKorvoLabel
    Left = 3600
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 863'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label864: TKorvoLabel
    Left = 3720
    Top = 780
    Width = 116
    Height = 20
    Caption = 'Label 864'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label865: TKorvoLabel
    Left = 0
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 865'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label866: TKorvoLabel
    Left = 120
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 866'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label867: TKorvoLabel
    Left = 240
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 867'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label868: TKorvoLabel
    Left = 360
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 868'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label869: TKorvoLabel
    Left = 480
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 869'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label870: TKorvoLabel
    Left = 600
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 870'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label871: TKorvoLabel
    Left = 720
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 871'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label872: TKorvoLabel
    Left = 840
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 872'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label873: TKorvoLabel
    Left = 960
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 873'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label874: TKorvoLabel
    Left = 1080
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 874'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label875: TKorvoLabel
    Left = 1200
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 875'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label876: TKorvoLabel
    Left = 1320
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 876'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label877: TKorvoLabel
    Left = 1440
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 877'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label878: TKorvoLabel
    Left = 1560
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 878'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label879: TKorvoLabel
    Left = 1680
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 879'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label880: TKorvoLabel
    Left = 1800
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 880'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label881: TKorvoLabel
    Left = 1920
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 881'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label882: TKorvoLabel
    Left = 2040
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 882'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label883: TKorvoLabel
    Left = 2160
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 883'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label884: TKorvoLabel
    Left = 2280
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 884'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label885: TKorvoLabel
    Left = 2400
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 885'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label886: TKorvoLabel
    Left = 2520
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 886'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label887: TKorvoLabel
    Left = 2640
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 887'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label888: TKorvoLabel
    Left = 2760
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 888'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label889: TKorvoLabel
    Left = 2880
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 889'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label890: TKorvoLabel
    Left = 3000
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 890'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label891: TKorvoLabel
    Left = 3120
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 891'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label892: TKorvoLabel
    Left = 3240
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 892'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label893: TKorvoLabel
    Left = 3360
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 893'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label894: TKorvoLabel
    Left = 3480
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 894'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label895: TKorvoLabel
    Left = 3600
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 895'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label896: TKorvoLabel
    Left = 3720
    Top = 810
    Width = 116
    Height = 20
    Caption = 'Label 896'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label897: TKorvoLabel
    Left = 0
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 897'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label898: TKorvoLabel
    Left = 120
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 898'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label899: TKorvoLabel
    Left = 240
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 899'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label900: TKorvoLabel
    Left = 360
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 900'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label901: TKorvoLabel
    Left = 480
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 901'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label902: TKorvoLabel
    Left = 600
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 902'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label903: TKorvoLabel
    Left = 720
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 903'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label904: TKorvoLabel
    Left = 840
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 904'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label905: TKorvoLabel
    Left = 960
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 905'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label906: TKorvoLabel
    Left = 1080
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 906'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label907: TKorvoLabel
    Left = 1200
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 907'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label908: TKorvoLabel
    Left = 1320
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 908'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label909: TKorvoLabel
    Left = 1440
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 909'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label910: TKorvoLabel
    Left = 1560
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 910'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label911: TKorvoLabel
    Left = 1680
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 911'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label912: TKorvoLabel
    Left = 1800
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 912'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label913: TKorvoLabel
    Left = 1920
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 913'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label914: TKorvoLabel
    Left = 2040
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 914'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label915: TKorvoLabel
    Left = 2160
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 915'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label916: TKorvoLabel
    Left = 2280
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 916'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label917: TKorvoLabel
    Left = 2400
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 917'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label918: TKorvoLabel
    Left = 2520
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 918'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label919: TKorvoLabel
    Left = 2640
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 919'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label920: TKorvoLabel
    Left = 2760
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 920'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label921: TKorvoLabel
    Left = 2880
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 921'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label922: TKorvoLabel
    Left = 3000
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 922'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label923: TKorvoLabel
    Left = 3120
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 923'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label924: TKorvoLabel
    Left = 3240
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 924'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label925: TKorvoLabel
    Left = 3360
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 925'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label926: TKorvoLabel
    Left = 3480
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 926'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label927: TKorvoLabel
    Left = 3600
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 927'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label928: TKorvoLabel
    Left = 3720
    Top = 840
    Width = 116
    Height = 20
    Caption = 'Label 928'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label929: TKorvoLabel
    Left = 0
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 929'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label930: TKorvoLabel
    Left = 120
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 930'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label931: TKorvoLabel
    Left = 240
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 931'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label932: TKorvoLabel
    Left = 360
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 932'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label933: TKorvoLabel
    Left = 480
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 933'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label934: TKorvoLabel
    Left = 600
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 934'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label935: TKorvoLabel
    Left = 720
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 935'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label936: TKorvoLabel
    Left = 840
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 936'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label937: TKorvoLabel
    Left = 960
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 937'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label938: TKorvoLabel
    Left = 1080
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 938'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label939: TKorvoLabel
    Left = 1200
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 939'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label940: TKorvoLabel
    Left = 1320
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 940'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label941: TKorvoLabel
    Left = 1440
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 941'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label942: TKorvoLabel
    Left = 1560
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 942'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label943: TKorvoLabel
    Left = 1680
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 943'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label944: TKorvoLabel
    Left = 1800
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 944'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label945: TKorvoLabel
    Left = 1920
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 945'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label946: TKorvoLabel
    Left = 2040
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 946'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label947: TKorvoLabel
    Left = 2160
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 947'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label948: TKorvoLabel
    Left = 2280
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 948'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label949: TKorvoLabel
    Left = 2400
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 949'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label950: TKorvoLabel
    Left = 2520
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 950'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label951: TKorvoLabel
    Left = 2640
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 951'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label952: TKorvoLabel
    Left = 2760
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 952'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label953: TKorvoLabel
    Left = 2880
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 953'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label954: TKorvoLabel
    Left = 3000
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 954'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label955: TKorvoLabel
    Left = 3120
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 955'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label956: TKorvoLabel
    Left = 3240
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 956'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label957: TKorvoLabel
    Left = 3360
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 957'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label958: TKorvoLabel
    Left = 3480
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 958'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label959: TKorvoLabel
    Left = 3600
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 959'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label960: TKorvoLabel
    Left = 3720
    Top = 870
    Width = 116
    Height = 20
    Caption = 'Label 960'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label961: TKorvoLabel
    Left = 0
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 961'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label962: TKorvoLabel
    Left = 120
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 962'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label963: TKorvoLabel
    Left = 240
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 963'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label964: TKorvoLabel
    Left = 360
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 964'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label965: TKorvoLabel
    Left = 480
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 965'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label966: TKorvoLabel
    Left = 600
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 966'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label967: TKorvoLabel
    Left = 720
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 967'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label968: TKorvoLabel
    Left = 840
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 968'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label969: TKorvoLabel
    Left = 960
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 969'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label970: TKorvoLabel
    Left = 1080
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 970'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label971: TKorvoLabel
    Left = 1200
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 971'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label972: TKorvoLabel
    Left = 1320
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 972'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label973: TKorvoLabel
    Left = 1440
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 973'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label974: TKorvoLabel
    Left = 1560
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 974'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label975: TKorvoLabel
    Left = 1680
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 975'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label976: TKorvoLabel
    Left = 1800
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 976'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label977: TKorvoLabel
    Left = 1920
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 977'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label978: TKorvoLabel
    Left = 2040
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 978'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label979: TKorvoLabel
    Left = 2160
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 979'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label980: TKorvoLabel
    Left = 2280
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 980'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label981: TKorvoLabel
    Left = 2400
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 981'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label982: TKorvoLabel
    Left = 2520
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 982'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label983: TKorvoLabel
    Left = 2640
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 983'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label984: TKorvoLabel
    Left = 2760
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 984'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label985: TKorvoLabel
    Left = 2880
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 985'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label986: TKorvoLabel
    Left = 3000
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 986'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label987: TKorvoLabel
    Left = 3120
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 987'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label988: TKorvoLabel
    Left = 3240
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 988'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label989: TKorvoLabel
    Left = 3360
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 989'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label990: TKorvoLabel
    Left = 3480
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 990'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label991: TKorvoLabel
    Left = 3600
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 991'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label992: TKorvoLabel
    Left = 3720
    Top = 900
    Width = 116
    Height = 20
    Caption = 'Label 992'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label993: TKorvoLabel
    Left = 0
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 993'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label994: TKorvoLabel
    Left = 120
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 994'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label995: TKorvoLabel
    Left = 240
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 995'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label996: TKorvoLabel
    Left = 360
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 996'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label997: TKorvoLabel
    Left = 480
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 997'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label998: TKorvoLabel
    Left = 600
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 998'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label999: TKorvoLabel
    Left = 720
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 999'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label1000: TKorvoLabel
    Left = 840
    Top = 930
    Width = 116
    Height = 20
    Caption = 'Label 1000'
    HtmlFont.FontName = 'Times New Roman'
  end
end
