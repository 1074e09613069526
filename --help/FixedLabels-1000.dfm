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
  end
  object Label2: TKorvoLabel
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 2'
  end
  object Label3: TKorvoLabel
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 3'
  end
  object Label4: TKorvoLabel
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 4'
  end
  object Label5: TKorvoLabel
    Left = 480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 5'
  end
  object Label6: TKorvoLabel
    Left = 600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 6'
  end
  object Label7: TKorvoLabel
    Left = 720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 7'
  end
  object Label8: TKorvoLabel
    Left = 840
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 8'
  end
  object Label9: TKorvoLabel
    Left = 960
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 9'
  end
  object Label10: TKorvoLabel
    Left = 1080
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 10'
  end
  object Label11: TKorvoLabel
    Left = 1200
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 11'
  end
  object Label12: TKorvoLabel
    Left = 1320
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 12'
  end
  object Label13: TKorvoLabel
    Left = 1440
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 13'
  end
  object Label14: TKorvoLabel
    Left = 1560
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 14'
  end
  object Label15: TKorvoLabel
    Left = 1680
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 15'
  end
  object Label16: TKorvoLabel
    Left = 1800
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 16'
  end
  object Label17: TKorvoLabel
    Left = 1920
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 17'
  end
  object Label18: TKorvoLabel
    Left = 2040
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 18'
  end
  object Label19: TKorvoLabel
    Left = 2160
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 19'
  end
  object Label20: TKorvoLabel
    Left = 2280
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 20'
  end
  object Label21: TKorvoLabel
    Left = 2400
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 21'
  end
  object Label22: TKorvoLabel
    Left = 2520
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 22'
  end
  object Label23: TKorvoLabel
    Left = 2640
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 23'
  end
  object Label24: TKorvoLabel
    Left = 2760
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 24'
  end
  object Label25: TKorvoLabel
    Left = 2880
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 25'
  end
  object Label26: TKorvoLabel
    Left = 3000
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 26'
  end
  object Label27: TKorvoLabel
    Left = 3120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 27'
  end
  object Label28: TKorvoLabel
    Left = 3240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 28'
  end
  object Label29: TKorvoLabel
    Left = 3360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 29'
  end
  object Label30: TKorvoLabel
    Left = 3480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 30'
  end
  object Label31: TKorvoLabel
    Left = 3600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 31'
  end
  object Label32: TKorvoLabel
    Left = 3720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 32'
  end
  object Label33: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 33'
  end
  object Label34: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 34'
  end
  object Label35: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 35'
  end
  object Label36: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 36'
  end
  object Label37: TKorvoLabel
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 37'
  end
  object Label38: TKorvoLabel
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 38'
  end
  object Label39: TKorvoLabel
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 39'
  end
  object Label40: TKorvoLabel
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 40'
  end
  object Label41: TKorvoLabel
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 41'
  end
  object Label42: TKorvoLabel
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 42'
  end
  object Label43: TKorvoLabel
    Left = 1200
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 43'
  end
  object Label44: TKorvoLabel
    Left = 1320
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 44'
  end
  object Label45: TKorvoLabel
    Left = 1440
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 45'
  end
  object Label46: TKorvoLabel
    Left = 1560
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 46'
  end
  object Label47: TKorvoLabel
    Left = 1680
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 47'
  end
  object Label48: TKorvoLabel
    Left = 1800
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 48'
  end
  object Label49: TKorvoLabel
    Left = 1920
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 49'
  end
  object Label50: TKorvoLabel
    Left = 2040
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 50'
  end
  object Label51: TKorvoLabel
    Left = 2160
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 51'
  end
  object Label52: TKorvoLabel
    Left = 2280
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 52'
  end
  object Label53: TKorvoLabel
    Left = 2400
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 53'
  end
  object Label54: TKorvoLabel
    Left = 2520
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 54'
  end
  object Label55: TKorvoLabel
    Left = 2640
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 55'
  end
  object Label56: TKorvoLabel
    Left = 2760
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 56'
  end
  object Label57: TKorvoLabel
    Left = 2880
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 57'
  end
  object Label58: TKorvoLabel
    Left = 3000
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 58'
  end
  object Label59: TKorvoLabel
    Left = 3120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 59'
  end
  object Label60: TKorvoLabel
    Left = 3240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 60'
  end
  object Label61: TKorvoLabel
    Left = 3360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 61'
  end
  object Label62: TKorvoLabel
    Left = 3480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 62'
  end
  object Label63: TKorvoLabel
    Left = 3600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 63'
  end
  object Label64: TKorvoLabel
    Left = 3720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 64'
  end
  object Label65: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 65'
  end
  object Label66: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 66'
  end
  object Label67: TKorvoLabel
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 67'
  end
  object Label68: TKorvoLabel
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 68'
  end
  object Label69: TKorvoLabel
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 69'
  end
  object Label70: TKorvoLabel
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 70'
  end
  object Label71: TKorvoLabel
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 71'
  end
  object Label72: TKorvoLabel
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 72'
  end
  object Label73: TKorvoLabel
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 73'
  end
  object Label74: TKorvoLabel
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 74'
  end
  object Label75: TKorvoLabel
    Left = 1200
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 75'
  end
  object Label76: TKorvoLabel
    Left = 1320
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 76'
  end
  object Label77: TKorvoLabel
    Left = 1440
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 77'
  end
  object Label78: TKorvoLabel
    Left = 1560
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 78'
  end
  object Label79: TKorvoLabel
    Left = 1680
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 79'
  end
  object Label80: TKorvoLabel
    Left = 1800
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 80'
  end
  object Label81: TKorvoLabel
    Left = 1920
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 81'
  end
  object Label82: TKorvoLabel
    Left = 2040
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 82'
  end
  object Label83: TKorvoLabel
    Left = 2160
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 83'
  end
  object Label84: TKorvoLabel
    Left = 2280
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 84'
  end
  object Label85: TKorvoLabel
    Left = 2400
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 85'
  end
  object Label86: TKorvoLabel
    Left = 2520
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 86'
  end
  object Label87: TKorvoLabel
    Left = 2640
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 87'
  end
  object Label88: TKorvoLabel
    Left = 2760
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 88'
  end
  object Label89: TKorvoLabel
    Left = 2880
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 89'
  end
  object Label90: TKorvoLabel
    Left = 3000
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 90'
  end
  object Label91: TKorvoLabel
    Left = 3120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 91'
  end
  object Label92: TKorvoLabel
    Left = 3240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 92'
  end
  object Label93: TKorvoLabel
    Left = 3360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 93'
  end
  object Label94: TKorvoLabel
    Left = 3480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 94'
  end
  object Label95: TKorvoLabel
    Left = 3600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 95'
  end
  object Label96: TKorvoLabel
    Left = 3720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 96'
  end
  object Label97: TKorvoLabel
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 97'
  end
  object Label98: TKorvoLabel
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 98'
  end
  object Label99: TKorvoLabel
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 99'
  end
  object Label100: TKorvoLabel
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 100'
  end
  object Label101: TKorvoLabel
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 101'
  end
  object Label102: TKorvoLabel
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 102'
  end
  object Label103: TKorvoLabel
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 103'
  end
  object Label104: TKorvoLabel
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 104'
  end
  object Label105: TKorvoLabel
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 105'
  end
  object Label106: TKorvoLabel
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 106'
  end
  object Label107: TKorvoLabel
    Left = 1200
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 107'
  end
  object Label108: TKorvoLabel
    Left = 1320
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 108'
  end
  object Label109: TKorvoLabel
    Left = 1440
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 109'
  end
  object Label110: TKorvoLabel
    Left = 1560
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 110'
  end
  object Label111: TKorvoLabel
    Left = 1680
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 111'
  end
  object Label112: TKorvoLabel
    Left = 1800
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 112'
  end
  object Label113: TKorvoLabel
    Left = 1920
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 113'
  end
  object Label114: TKorvoLabel
    Left = 2040
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 114'
  end
  object Label115: TKorvoLabel
    Left = 2160
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 115'
  end
  object Label116: TKorvoLabel
    Left = 2280
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 116'
  end
  object Label117: TKorvoLabel
    Left = 2400
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 117'
  end
  object Label118: TKorvoLabel
    Left = 2520
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 118'
  end
  object Label119: TKorvoLabel
    Left = 2640
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 119'
  end
  object Label120: TKorvoLabel
    Left = 2760
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 120'
  end
  object Label121: TKorvoLabel
    Left = 2880
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 121'
  end
  object Label122: TKorvoLabel
    Left = 3000
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 122'
  end
  object Label123: TKorvoLabel
    Left = 3120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 123'
  end
  object Label124: TKorvoLabel
    Left = 3240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 124'
  end
  object Label125: TKorvoLabel
    Left = 3360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 125'
  end
  object Label126: TKorvoLabel
    Left = 3480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 126'
  end
  object Label127: TKorvoLabel
    Left = 3600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 127'
  end
  object Label128: TKorvoLabel
    Left = 3720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 128'
  end
  object Label129: TKorvoLabel
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 129'
  end
  object Label130: TKorvoLabel
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 130'
  end
  object Label131: TKorvoLabel
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 131'
  end
  object Label132: TKorvoLabel
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 132'
  end
  object Label133: TKorvoLabel
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 133'
  end
  object Label134: TKorvoLabel
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 134'
  end
  object Label135: TKorvoLabel
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 135'
  end
  object Label136: TKorvoLabel
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 136'
  end
  object Label137: TKorvoLabel
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 137'
  end
  object Label138: TKorvoLabel
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 138'
  end
  object Label139: TKorvoLabel
    Left = 1200
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 139'
  end
  object Label140: TKorvoLabel
    Left = 1320
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 140'
  end
  object Label141: TKorvoLabel
    Left = 1440
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 141'
  end
  object Label142: TKorvoLabel
    Left = 1560
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 142'
  end
  object Label143: TKorvoLabel
    Left = 1680
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 143'
  end
  object Label144: TKorvoLabel
    Left = 1800
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 144'
  end
  object Label145: TKorvoLabel
    Left = 1920
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 145'
  end
  object Label146: TKorvoLabel
    Left = 2040
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 146'
  end
  object Label147: TKorvoLabel
    Left = 2160
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 147'
  end
  object Label148: TKorvoLabel
    Left = 2280
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 148'
  end
  object Label149: TKorvoLabel
    Left = 2400
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 149'
  end
  object Label150: TKorvoLabel
    Left = 2520
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 150'
  end
  object Label151: TKorvoLabel
    Left = 2640
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 151'
  end
  object Label152: TKorvoLabel
    Left = 2760
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 152'
  end
  object Label153: TKorvoLabel
    Left = 2880
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 153'
  end
  object Label154: TKorvoLabel
    Left = 3000
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 154'
  end
  object Label155: TKorvoLabel
    Left = 3120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 155'
  end
  object Label156: TKorvoLabel
    Left = 3240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 156'
  end
  object Label157: TKorvoLabel
    Left = 3360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 157'
  end
  object Label158: TKorvoLabel
    Left = 3480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 158'
  end
  object Label159: TKorvoLabel
    Left = 3600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 159'
  end
  object Label160: TKorvoLabel
    Left = 3720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 160'
  end
  object Label161: TKorvoLabel
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 161'
  end
  object Label162: TKorvoLabel
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 162'
  end
  object Label163: TKorvoLabel
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 163'
  end
  object Label164: TKorvoLabel
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 164'
  end
  object Label165: TKorvoLabel
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 165'
  end
  object Label166: TKorvoLabel
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 166'
  end
  object Label167: TKorvoLabel
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 167'
  end
  object Label168: TKorvoLabel
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 168'
  end
  object Label169: TKorvoLabel
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 169'
  end
  object Label170: TKorvoLabel
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 170'
  end
  object Label171: TKorvoLabel
    Left = 1200
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 171'
  end
  object Label172: TKorvoLabel
    Left = 1320
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 172'
  end
  object Label173: TKorvoLabel
    Left = 1440
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 173'
  end
  object Label174: TKorvoLabel
    Left = 1560
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 174'
  end
  object Label175: TKorvoLabel
    Left = 1680
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 175'
  end
  object Label176: TKorvoLabel
    Left = 1800
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 176'
  end
  object Label177: TKorvoLabel
    Left = 1920
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 177'
  end
  object Label178: TKorvoLabel
    Left = 2040
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 178'
  end
  object Label179: TKorvoLabel
    Left = 2160
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 179'
  end
  object Label180: TKorvoLabel
    Left = 2280
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 180'
  end
  object Label181: TKorvoLabel
    Left = 2400
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 181'
  end
  object Label182: TKorvoLabel
    Left = 2520
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 182'
  end
  object Label183: TKorvoLabel
    Left = 2640
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 183'
  end
  object Label184: TKorvoLabel
    Left = 2760
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 184'
  end
  object Label185: TKorvoLabel
    Left = 2880
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 185'
  end
  object Label186: TKorvoLabel
    Left = 3000
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 186'
  end
  object Label187: TKorvoLabel
    Left = 3120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 187'
  end
  object Label188: TKorvoLabel
    Left = 3240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 188'
  end
  object Label189: TKorvoLabel
    Left = 3360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 189'
  end
  object Label190: TKorvoLabel
    Left = 3480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 190'
  end
  object Label191: TKorvoLabel
    Left = 3600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 191'
  end
  object Label192: TKorvoLabel
    Left = 3720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 192'
  end
  object Label193: TKorvoLabel
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 193'
  end
  object Label194: TKorvoLabel
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 194'
  end
  object Label195: TKorvoLabel
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 195'
  end
  object Label196: TKorvoLabel
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 196'
  end
  object Label197: TKorvoLabel
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 197'
  end
  object Label198: TKorvoLabel
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 198'
  end
  object Label199: TKorvoLabel
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 199'
  end
  object Label200: TKorvoLabel
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 200'
  end
  object Label201: TKorvoLabel
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 201'
  end
  object Label202: TKorvoLabel
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 202'
  end
  object Label203: TKorvoLabel
    Left = 1200
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 203'
  end
  object Label204: TKorvoLabel
    Left = 1320
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 204'
  end
  object Label205: TKorvoLabel
    Left = 1440
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 205'
  end
  object Label206: TKorvoLabel
    Left = 1560
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 206'
  end
  object Label207: TKorvoLabel
    Left = 1680
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 207'
  end
  object Label208: TKorvoLabel
    Left = 1800
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 208'
  end
  object Label209: TKorvoLabel
    Left = 1920
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 209'
  end
  object Label210: TKorvoLabel
    Left = 2040
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 210'
  end
  object Label211: TKorvoLabel
    Left = 2160
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 211'
  end
  object Label212: TKorvoLabel
    Left = 2280
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 212'
  end
  object Label213: TKorvoLabel
    Left = 2400
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 213'
  end
  object Label214: TKorvoLabel
    Left = 2520
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 214'
  end
  object Label215: TKorvoLabel
    Left = 2640
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 215'
  end
  object Label216: TKorvoLabel
    Left = 2760
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 216'
  end
  object Label217: TKorvoLabel
    Left = 2880
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 217'
  end
  object Label218: TKorvoLabel
    Left = 3000
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 218'
  end
  object Label219: TKorvoLabel
    Left = 3120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 219'
  end
  object Label220: TKorvoLabel
    Left = 3240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 220'
  end
  object Label221: TKorvoLabel
    Left = 3360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 221'
  end
  object Label222: TKorvoLabel
    Left = 3480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 222'
  end
  object Label223: TKorvoLabel
    Left = 3600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 223'
  end
  object Label224: TKorvoLabel
    Left = 3720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 224'
  end
  object Label225: TKorvoLabel
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 225'
  end
  object Label226: TKorvoLabel
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 226'
  end
  object Label227: TKorvoLabel
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 227'
  end
  object Label228: TKorvoLabel
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 228'
  end
  object Label229: TKorvoLabel
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 229'
  end
  object Label230: TKorvoLabel
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 230'
  end
  object Label231: TKorvoLabel
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 231'
  end
  object Label232: TKorvoLabel
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 232'
  end
  object Label233: TKorvoLabel
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 233'
  end
  object Label234: TKorvoLabel
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 234'
  end
  object Label235: TKorvoLabel
    Left = 1200
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 235'
  end
  object Label236: TKorvoLabel
    Left = 1320
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 236'
  end
  object Label237: TKorvoLabel
    Left = 1440
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 237'
  end
  object Label238: TKorvoLabel
    Left = 1560
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 238'
  end
  object Label239: TKorvoLabel
    Left = 1680
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 239'
  end
  object Label240: TKorvoLabel
    Left = 1800
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 240'
  end
  object Label241: TKorvoLabel
    Left = 1920
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 241'
  end
  object Label242: TKorvoLabel
    Left = 2040
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 242'
  end
  object Label243: TKorvoLabel
    Left = 2160
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 243'
  end
  object Label244: TKorvoLabel
    Left = 2280
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 244'
  end
  object Label245: TKorvoLabel
    Left = 2400
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 245'
  end
  object Label246: TKorvoLabel
    Left = 2520
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 246'
  end
  object Label247: TKorvoLabel
    Left = 2640
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 247'
  end
  object Label248: TKorvoLabel
    Left = 2760
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 248'
  end
  object Label249: TKorvoLabel
    Left = 2880
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 249'
  end
  object Label250: TKorvoLabel
    Left = 3000
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 250'
  end
  object Label251: TKorvoLabel
    Left = 3120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 251'
  end
  object Label252: TKorvoLabel
    Left = 3240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 252'
  end
  object Label253: TKorvoLabel
    Left = 3360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 253'
  end
  object Label254: TKorvoLabel
    Left = 3480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 254'
  end
  object Label255: TKorvoLabel
    Left = 3600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 255'
  end
  object Label256: TKorvoLabel
    Left = 3720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 256'
  end
  object Label257: TKorvoLabel
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 257'
  end
  object Label258: TKorvoLabel
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 258'
  end
  object Label259: TKorvoLabel
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 259'
  end
  object Label260: TKorvoLabel
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 260'
  end
  object Label261: TKorvoLabel
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 261'
  end
  object Label262: TKorvoLabel
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 262'
  end
  object Label263: TKorvoLabel
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 263'
  end
  object Label264: TKorvoLabel
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 264'
  end
  object Label265: TKorvoLabel
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 265'
  end
  object Label266: TKorvoLabel
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 266'
  end
  object Label267: TKorvoLabel
    Left = 1200
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 267'
  end
  object Label268: TKorvoLabel
    Left = 1320
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 268'
  end
  object Label269: TKorvoLabel
    Left = 1440
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 269'
  end
  object Label270: TKorvoLabel
    Left = 1560
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 270'
  end
  object Label271: TKorvoLabel
    Left = 1680
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 271'
  end
  object Label272: TKorvoLabel
    Left = 1800
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 272'
  end
  object Label273: TKorvoLabel
    Left = 1920
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 273'
  end
  object Label274: TKorvoLabel
    Left = 2040
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 274'
  end
  object Label275: TKorvoLabel
    Left = 2160
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 275'
  end
  object Label276: TKorvoLabel
    Left = 2280
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 276'
  end
  object Label277: TKorvoLabel
    Left = 2400
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 277'
  end
  object Label278: TKorvoLabel
    Left = 2520
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 278'
  end
  object Label279: TKorvoLabel
    Left = 2640
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 279'
  end
  object Label280: TKorvoLabel
    Left = 2760
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 280'
  end
  object Label281: TKorvoLabel
    Left = 2880
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 281'
  end
  object Label282: TKorvoLabel
    Left = 3000
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 282'
  end
  object Label283: TKorvoLabel
    Left = 3120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 283'
  end
  object Label284: TKorvoLabel
    Left = 3240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 284'
  end
  object Label285: TKorvoLabel
    Left = 3360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 285'
  end
  object Label286: TKorvoLabel
    Left = 3480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 286'
  end
  object Label287: TKorvoLabel
    Left = 3600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 287'
  end
  object Label288: TKorvoLabel
    Left = 3720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 288'
  end
  object Label289: TKorvoLabel
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 289'
  end
  object Label290: TKorvoLabel
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 290'
  end
  object Label291: TKorvoLabel
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 291'
  end
  object Label292: TKorvoLabel
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 292'
  end
  object Label293: TKorvoLabel
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 293'
  end
  object Label294: TKorvoLabel
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 294'
  end
  object Label295: TKorvoLabel
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 295'
  end
  object Label296: TKorvoLabel
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 296'
  end
  object Label297: TKorvoLabel
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 297'
  end
  object Label298: TKorvoLabel
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 298'
  end
  object Label299: TKorvoLabel
    Left = 1200
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 299'
  end
  object Label300: TKorvoLabel
    Left = 1320
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 300'
  end
  object Label301: TKorvoLabel
    Left = 1440
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 301'
  end
  object Label302: TKorvoLabel
    Left = 1560
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 302'
  end
  object Label303: TKorvoLabel
    Left = 1680
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 303'
  end
  object Label304: TKorvoLabel
    Left = 1800
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 304'
  end
  object Label305: TKorvoLabel
    Left = 1920
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 305'
  end
  object Label306: TKorvoLabel
    Left = 2040
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 306'
  end
  object Label307: TKorvoLabel
    Left = 2160
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 307'
  end
  object Label308: TKorvoLabel
    Left = 2280
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 308'
  end
  object Label309: TKorvoLabel
    Left = 2400
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 309'
  end
  object Label310: TKorvoLabel
    Left = 2520
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 310'
  end
  object Label311: TKorvoLabel
    Left = 2640
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 311'
  end
  object Label312: TKorvoLabel
    Left = 2760
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 312'
  end
  object Label313: TKorvoLabel
    Left = 2880
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 313'
  end
  object Label314: TKorvoLabel
    Left = 3000
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 314'
  end
  object Label315: TKorvoLabel
    Left = 3120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 315'
  end
  object Label316: TKorvoLabel
    Left = 3240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 316'
  end
  object Label317: TKorvoLabel
    Left = 3360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 317'
  end
  object Label318: TKorvoLabel
    Left = 3480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 318'
  end
  object Label319: TKorvoLabel
    Left = 3600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 319'
  end
  object Label320: TKorvoLabel
    Left = 3720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 320'
  end
  object Label321: TKorvoLabel
    Left = 0
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 321'
  end
  object Label322: TKorvoLabel
    Left = 120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 322'
  end
  object Label323: TKorvoLabel
    Left = 240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 323'
  end
  object Label324: TKorvoLabel
    Left = 360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 324'
  end
  object Label325: TKorvoLabel
    Left = 480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 325'
  end
  object Label326: TKorvoLabel
    Left = 600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 326'
  end
  object Label327: TKorvoLabel
    Left = 720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 327'
  end
  object Label328: TKorvoLabel
    Left = 840
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 328'
  end
  object Label329: TKorvoLabel
    Left = 960
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 329'
  end
  object Label330: TKorvoLabel
    Left = 1080
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 330'
  end
  object Label331: TKorvoLabel
    Left = 1200
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 331'
  end
  object Label332: TKorvoLabel
    Left = 1320
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 332'
  end
  object Label333: TKorvoLabel
    Left = 1440
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 333'
  end
  object Label334: TKorvoLabel
    Left = 1560
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 334'
  end
  object Label335: TKorvoLabel
    Left = 1680
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 335'
  end
  object Label336: TKorvoLabel
    Left = 1800
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 336'
  end
  object Label337: TKorvoLabel
    Left = 1920
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 337'
  end
  object Label338: TKorvoLabel
    Left = 2040
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 338'
  end
  object Label339: TKorvoLabel
    Left = 2160
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 339'
  end
  object Label340: TKorvoLabel
    Left = 2280
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 340'
  end
  object Label341: TKorvoLabel
    Left = 2400
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 341'
  end
  object Label342: TKorvoLabel
    Left = 2520
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 342'
  end
  object Label343: TKorvoLabel
    Left = 2640
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 343'
  end
  object Label344: TKorvoLabel
    Left = 2760
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 344'
  end
  object Label345: TKorvoLabel
    Left = 2880
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 345'
  end
  object Label346: TKorvoLabel
    Left = 3000
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 346'
  end
  object Label347: TKorvoLabel
    Left = 3120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 347'
  end
  object Label348: TKorvoLabel
    Left = 3240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 348'
  end
  object Label349: TKorvoLabel
    Left = 3360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 349'
  end
  object Label350: TKorvoLabel
    Left = 3480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 350'
  end
  object Label351: TKorvoLabel
    Left = 3600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 351'
  end
  object Label352: TKorvoLabel
    Left = 3720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 352'
  end
  object Label353: TKorvoLabel
    Left = 0
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 353'
  end
  object Label354: TKorvoLabel
    Left = 120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 354'
  end
  object Label355: TKorvoLabel
    Left = 240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 355'
  end
  object Label356: TKorvoLabel
    Left = 360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 356'
  end
  object Label357: TKorvoLabel
    Left = 480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 357'
  end
  object Label358: TKorvoLabel
    Left = 600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 358'
  end
  object Label359: TKorvoLabel
    Left = 720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 359'
  end
  object Label360: TKorvoLabel
    Left = 840
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 360'
  end
  object Label361: TKorvoLabel
    Left = 960
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 361'
  end
  object Label362: TKorvoLabel
    Left = 1080
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 362'
  end
  object Label363: TKorvoLabel
    Left = 1200
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 363'
  end
  object Label364: TKorvoLabel
    Left = 1320
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 364'
  end
  object Label365: TKorvoLabel
    Left = 1440
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 365'
  end
  object Label366: TKorvoLabel
    Left = 1560
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 366'
  end
  object Label367: TKorvoLabel
    Left = 1680
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 367'
  end
  object Label368: TKorvoLabel
    Left = 1800
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 368'
  end
  object Label369: TKorvoLabel
    Left = 1920
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 369'
  end
  object Label370: TKorvoLabel
    Left = 2040
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 370'
  end
  object Label371: TKorvoLabel
    Left = 2160
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 371'
  end
  object Label372: TKorvoLabel
    Left = 2280
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 372'
  end
  object Label373: TKorvoLabel
    Left = 2400
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 373'
  end
  object Label374: TKorvoLabel
    Left = 2520
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 374'
  end
  object Label375: TKorvoLabel
    Left = 2640
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 375'
  end
  object Label376: TKorvoLabel
    Left = 2760
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 376'
  end
  object Label377: TKorvoLabel
    Left = 2880
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 377'
  end
  object Label378: TKorvoLabel
    Left = 3000
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 378'
  end
  object Label379: TKorvoLabel
    Left = 3120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 379'
  end
  object Label380: TKorvoLabel
    Left = 3240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 380'
  end
  object Label381: TKorvoLabel
    Left = 3360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 381'
  end
  object Label382: TKorvoLabel
    Left = 3480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 382'
  end
  object Label383: TKorvoLabel
    Left = 3600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 383'
  end
  object Label384: TKorvoLabel
    Left = 3720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 384'
  end
  object Label385: TKorvoLabel
    Left = 0
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 385'
  end
  object Label386: TKorvoLabel
    Left = 120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 386'
  end
  object Label387: TKorvoLabel
    Left = 240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 387'
  end
  object Label388: TKorvoLabel
    Left = 360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 388'
  end
  object Label389: TKorvoLabel
    Left = 480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 389'
  end
  object Label390: TKorvoLabel
    Left = 600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 390'
  end
  object Label391: TKorvoLabel
    Left = 720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 391'
  end
  object Label392: TKorvoLabel
    Left = 840
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 392'
  end
  object Label393: TKorvoLabel
    Left = 960
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 393'
  end
  object Label394: TKorvoLabel
    Left = 1080
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 394'
  end
  object Label395: TKorvoLabel
    Left = 1200
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 395'
  end
  object Label396: TKorvoLabel
    Left = 1320
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 396'
  end
  object Label397: TKorvoLabel
    Left = 1440
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 397'
  end
  object Label398: TKorvoLabel
    Left = 1560
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 398'
  end
  object Label399: TKorvoLabel
    Left = 1680
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 399'
  end
  object Label400: TKorvoLabel
    Left = 1800
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 400'
  end
  object Label401: TKorvoLabel
    Left = 1920
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 401'
  end
  object Label402: TKorvoLabel
    Left = 2040
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 402'
  end
  object Label403: TKorvoLabel
    Left = 2160
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 403'
  end
  object Label404: TKorvoLabel
    Left = 2280
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 404'
  end
  object Label405: TKorvoLabel
    Left = 2400
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 405'
  end
  object Label406: TKorvoLabel
    Left = 2520
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 406'
  end
  object Label407: TKorvoLabel
    Left = 2640
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 407'
  end
  object Label408: TKorvoLabel
    Left = 2760
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 408'
  end
  object Label409: TKorvoLabel
    Left = 2880
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 409'
  end
  object Label410: TKorvoLabel
    Left = 3000
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 410'
  end
  object Label411: TKorvoLabel
    Left = 3120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 411'
  end
  object Label412: TKorvoLabel
    Left = 3240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 412'
  end
  object Label413: TKorvoLabel
    Left = 3360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 413'
  end
  object Label414: TKorvoLabel
    Left = 3480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 414'
  end
  object Label415: TKorvoLabel
    Left = 3600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 415'
  end
  object Label416: TKorvoLabel
    Left = 3720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 416'
  end
  object Label417: TKorvoLabel
    Left = 0
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 417'
  end
  object Label418: TKorvoLabel
    Left = 120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 418'
  end
  object Label419: TKorvoLabel
    Left = 240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 419'
  end
  object Label420: TKorvoLabel
    Left = 360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 420'
  end
  object Label421: TKorvoLabel
    Left = 480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 421'
  end
  object Label422: TKorvoLabel
    Left = 600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 422'
  end
  object Label423: TKorvoLabel
    Left = 720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 423'
  end
  object Label424: TKorvoLabel
    Left = 840
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 424'
  end
  object Label425: TKorvoLabel
    Left = 960
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 425'
  end
  object Label426: TKorvoLabel
    Left = 1080
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 426'
  end
  object Label427: TKorvoLabel
    Left = 1200
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 427'
  end
  object Label428: TKorvoLabel
    Left = 1320
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 428'
  end
  object Label429: TKorvoLabel
    Left = 1440
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 429'
  end
  object Label430: TKorvoLabel
    Left = 1560
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 430'
  end
  object Label431: TKorvoLabel
    Left = 1680
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 431'
  end
  object Label432: TKorvoLabel
    Left = 1800
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 432'
  end
  object Label433: TKorvoLabel
    Left = 1920
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 433'
  end
  object Label434: TKorvoLabel
    Left = 2040
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 434'
  end
  object Label435: TKorvoLabel
    Left = 2160
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 435'
  end
  object Label436: TKorvoLabel
    Left = 2280
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 436'
  end
  object Label437: TKorvoLabel
    Left = 2400
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 437'
  end
  object Label438: TKorvoLabel
    Left = 2520
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 438'
  end
  object Label439: TKorvoLabel
    Left = 2640
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 439'
  end
  object Label440: TKorvoLabel
    Left = 2760
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 440'
  end
  object Label441: TKorvoLabel
    Left = 2880
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 441'
  end
  object Label442: TKorvoLabel
    Left = 3000
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 442'
  end
  object Label443: TKorvoLabel
    Left = 3120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 443'
  end
  object Label444: TKorvoLabel
    Left = 3240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 444'
  end
  object Label445: TKorvoLabel
    Left = 3360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 445'
  end
  object Label446: TKorvoLabel
    Left = 3480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 446'
  end
  object Label447: TKorvoLabel
    Left = 3600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 447'
  end
  object Label448: TKorvoLabel
    Left = 3720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 448'
  end
  object Label449: TKorvoLabel
    Left = 0
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 449'
  end
  object Label450: TKorvoLabel
    Left = 120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 450'
  end
  object Label451: TKorvoLabel
    Left = 240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 451'
  end
  object Label452: TKorvoLabel
    Left = 360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 452'
  end
  object Label453: TKorvoLabel
    Left = 480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 453'
  end
  object Label454: TKorvoLabel
    Left = 600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 454'
  end
  object Label455: TKorvoLabel
    Left = 720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 455'
  end
  object Label456: TKorvoLabel
    Left = 840
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 456'
  end
  object Label457: TKorvoLabel
    Left = 960
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 457'
  end
  object Label458: TKorvoLabel
    Left = 1080
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 458'
  end
  object Label459: TKorvoLabel
    Left = 1200
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 459'
  end
  object Label460: TKorvoLabel
    Left = 1320
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 460'
  end
  object Label461: TKorvoLabel
    Left = 1440
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 461'
  end
  object Label462: TKorvoLabel
    Left = 1560
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 462'
  end
  object Label463: TKorvoLabel
    Left = 1680
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 463'
  end
  object Label464: TKorvoLabel
    Left = 1800
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 464'
  end
  object Label465: TKorvoLabel
    Left = 1920
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 465'
  end
  object Label466: TKorvoLabel
    Left = 2040
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 466'
  end
  object Label467: TKorvoLabel
    Left = 2160
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 467'
  end
  object Label468: TKorvoLabel
    Left = 2280
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 468'
  end
  object Label469: TKorvoLabel
    Left = 2400
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 469'
  end
  object Label470: TKorvoLabel
    Left = 2520
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 470'
  end
  object Label471: TKorvoLabel
    Left = 2640
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 471'
  end
  object Label472: TKorvoLabel
    Left = 2760
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 472'
  end
  object Label473: TKorvoLabel
    Left = 2880
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 473'
  end
  object Label474: TKorvoLabel
    Left = 3000
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 474'
  end
  object Label475: TKorvoLabel
    Left = 3120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 475'
  end
  object Label476: TKorvoLabel
    Left = 3240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 476'
  end
  object Label477: TKorvoLabel
    Left = 3360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 477'
  end
  object Label478: TKorvoLabel
    Left = 3480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 478'
  end
  object Label479: TKorvoLabel
    Left = 3600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 479'
  end
  object Label480: TKorvoLabel
    Left = 3720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 480'
  end
  object Label481: TKorvoLabel
    Left = 0
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 481'
  end
  object Label482: TKorvoLabel
    Left = 120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 482'
  end
  object Label483: TKorvoLabel
    Left = 240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 483'
  end
  object Label484: TKorvoLabel
    Left = 360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 484'
  end
  object Label485: TKorvoLabel
    Left = 480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 485'
  end
  object Label486: TKorvoLabel
    Left = 600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 486'
  end
  object Label487: TKorvoLabel
    Left = 720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 487'
  end
  object Label488: TKorvoLabel
    Left = 840
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 488'
  end
  object Label489: TKorvoLabel
    Left = 960
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 489'
  end
  object Label490: TKorvoLabel
    Left = 1080
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 490'
  end
  object Label491: TKorvoLabel
    Left = 1200
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 491'
  end
  object Label492: TKorvoLabel
    Left = 1320
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 492'
  end
  object Label493: TKorvoLabel
    Left = 1440
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 493'
  end
  object Label494: TKorvoLabel
    Left = 1560
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 494'
  end
  object Label495: TKorvoLabel
    Left = 1680
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 495'
  end
  object Label496: TKorvoLabel
    Left = 1800
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 496'
  end
  object Label497: TKorvoLabel
    Left = 1920
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 497'
  end
  object Label498: TKorvoLabel
    Left = 2040
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 498'
  end
  object Label499: TKorvoLabel
    Left = 2160
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 499'
  end
  object Label500: TKorvoLabel
    Left = 2280
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 500'
  end
  object Label501: TKorvoLabel
    Left = 2400
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 501'
  end
  object Label502: TKorvoLabel
    Left = 2520
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 502'
  end
  object Label503: TKorvoLabel
    Left = 2640
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 503'
  end
  object Label504: TKorvoLabel
    Left = 2760
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 504'
  end
  object Label505: TKorvoLabel
    Left = 2880
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 505'
  end
  object Label506: TKorvoLabel
    Left = 3000
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 506'
  end
  object Label507: TKorvoLabel
    Left = 3120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 507'
  end
  object Label508: TKorvoLabel
    Left = 3240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 508'
  end
  object Label509: TKorvoLabel
    Left = 3360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 509'
  end
  object Label510: TKorvoLabel
    Left = 3480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 510'
  end
  object Label511: TKorvoLabel
    Left = 3600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 511'
  end
  object Label512: TKorvoLabel
    Left = 3720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 512'
  end
  object Label513: TKorvoLabel
    Left = 0
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 513'
  end
  object Label514: TKorvoLabel
    Left = 120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 514'
  end
  object Label515: TKorvoLabel
    Left = 240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 515'
  end
  object Label516: TKorvoLabel
    Left = 360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 516'
  end
  object Label517: TKorvoLabel
    Left = 480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 517'
  end
  object Label518: TKorvoLabel
    Left = 600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 518'
  end
  object Label519: TKorvoLabel
    Left = 720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 519'
  end
  object Label520: TKorvoLabel
    Left = 840
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 520'
  end
  object Label521: TKorvoLabel
    Left = 960
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 521'
  end
  object Label522: TKorvoLabel
    Left = 1080
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 522'
  end
  object Label523: TKorvoLabel
    Left = 1200
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 523'
  end
  object Label524: TKorvoLabel
    Left = 1320
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 524'
  end
  object Label525: TKorvoLabel
    Left = 1440
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 525'
  end
  object Label526: TKorvoLabel
    Left = 1560
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 526'
  end
  object Label527: TKorvoLabel
    Left = 1680
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 527'
  end
  object Label528: TKorvoLabel
    Left = 1800
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 528'
  end
  object Label529: TKorvoLabel
    Left = 1920
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 529'
  end
  object Label530: TKorvoLabel
    Left = 2040
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 530'
  end
  object Label531: TKorvoLabel
    Left = 2160
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 531'
  end
  object Label532: TKorvoLabel
    Left = 2280
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 532'
  end
  object Label533: TKorvoLabel
    Left = 2400
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 533'
  end
  object Label534: TKorvoLabel
    Left = 2520
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 534'
  end
  object Label535: TKorvoLabel
    Left = 2640
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 535'
  end
  object Label536: TKorvoLabel
    Left = 2760
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 536'
  end
  object Label537: TKorvoLabel
    Left = 2880
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 537'
  end
  object Label538: TKorvoLabel
    Left = 3000
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 538'
  end
  object Label539: TKorvoLabel
    Left = 3120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 539'
  end
  object Label540: TKorvoLabel
    Left = 3240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 540'
  end
  object Label541: TKorvoLabel
    Left = 3360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 541'
  end
  object Label542: TKorvoLabel
    Left = 3480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 542'
  end
  object Label543: TKorvoLabel
    Left = 3600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 543'
  end
  object Label544: TKorvoLabel
    Left = 3720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 544'
  end
  object Label545: TKorvoLabel
    Left = 0
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 545'
  end
  object Label546: TKorvoLabel
    Left = 120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 546'
  end
  object Label547: TKorvoLabel
    Left = 240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 547'
  end
  object Label548: TKorvoLabel
    Left = 360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 548'
  end
  object Label549: TKorvoLabel
    Left = 480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 549'
  end
  object Label550: TKorvoLabel
    Left = 600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 550'
  end
  object Label551: TKorvoLabel
    Left = 720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 551'
  end
  object Label552: TKorvoLabel
    Left = 840
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 552'
  end
  object Label553: TKorvoLabel
    Left = 960
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 553'
  end
  object Label554: TKorvoLabel
    Left = 1080
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 554'
  end
  object Label555: TKorvoLabel
    Left = 1200
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 555'
  end
  object Label556: TKorvoLabel
    Left = 1320
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 556'
  end
  object Label557: TKorvoLabel
    Left = 1440
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 557'
  end
  object Label558: TKorvoLabel
    Left = 1560
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 558'
  end
  object Label559: TKorvoLabel
    Left = 1680
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 559'
  end
  object Label560: TKorvoLabel
    Left = 1800
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 560'
  end
  object Label561: TKorvoLabel
    Left = 1920
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 561'
  end
  object Label562: TKorvoLabel
    Left = 2040
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 562'
  end
  object Label563: TKorvoLabel
    Left = 2160
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 563'
  end
  object Label564: TKorvoLabel
    Left = 2280
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 564'
  end
  object Label565: TKorvoLabel
    Left = 2400
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 565'
  end
  object Label566: TKorvoLabel
    Left = 2520
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 566'
  end
  object Label567: TKorvoLabel
    Left = 2640
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 567'
  end
  object Label568: TKorvoLabel
    Left = 2760
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 568'
  end
  object Label569: TKorvoLabel
    Left = 2880
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 569'
  end
  object Label570: TKorvoLabel
    Left = 3000
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 570'
  end
  object Label571: TKorvoLabel
    Left = 3120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 571'
  end
  object Label572: TKorvoLabel
    Left = 3240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 572'
  end
  object Label573: TKorvoLabel
    Left = 3360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 573'
  end
  object Label574: TKorvoLabel
    Left = 3480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 574'
  end
  object Label575: TKorvoLabel
    Left = 3600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 575'
  end
  object Label576: TKorvoLabel
    Left = 3720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 576'
  end
  object Label577: TKorvoLabel
    Left = 0
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 577'
  end
  object Label578: TKorvoLabel
    Left = 120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 578'
  end
  object Label579: TKorvoLabel
    Left = 240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 579'
  end
  object Label580: TKorvoLabel
    Left = 360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 580'
  end
  object Label581: TKorvoLabel
    Left = 480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 581'
  end
  object Label582: TKorvoLabel
    Left = 600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 582'
  end
  object Label583: TKorvoLabel
    Left = 720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 583'
  end
  object Label584: TKorvoLabel
    Left = 840
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 584'
  end
  object Label585: TKorvoLabel
    Left = 960
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 585'
  end
  object Label586: TKorvoLabel
    Left = 1080
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 586'
  end
  object Label587: TKorvoLabel
    Left = 1200
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 587'
  end
  object Label588: TKorvoLabel
    Left = 1320
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 588'
  end
  object Label589: TKorvoLabel
    Left = 1440
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 589'
  end
  object Label590: TKorvoLabel
    Left = 1560
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 590'
  end
  object Label591: TKorvoLabel
    Left = 1680
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 591'
  end
  object Label592: TKorvoLabel
    Left = 1800
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 592'
  end
  object Label593: TKorvoLabel
    Left = 1920
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 593'
  end
  object Label594: TKorvoLabel
    Left = 2040
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 594'
  end
  object Label595: TKorvoLabel
    Left = 2160
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 595'
  end
  object Label596: TKorvoLabel
    Left = 2280
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 596'
  end
  object Label597: TKorvoLabel
    Left = 2400
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 597'
  end
  object Label598: TKorvoLabel
    Left = 2520
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 598'
  end
  object Label599: TKorvoLabel
    Left = 2640
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 599'
  end
  object Label600: TKorvoLabel
    Left = 2760
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 600'
  end
  object Label601: TKorvoLabel
    Left = 2880
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 601'
  end
  object Label602: TKorvoLabel
    Left = 3000
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 602'
  end
  object Label603: TKorvoLabel
    Left = 3120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 603'
  end
  object Label604: TKorvoLabel
    Left = 3240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 604'
  end
  object Label605: TKorvoLabel
    Left = 3360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 605'
  end
  object Label606: TKorvoLabel
    Left = 3480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 606'
  end
  object Label607: TKorvoLabel
    Left = 3600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 607'
  end
  object Label608: TKorvoLabel
    Left = 3720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 608'
  end
  object Label609: TKorvoLabel
    Left = 0
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 609'
  end
  object Label610: TKorvoLabel
    Left = 120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 610'
  end
  object Label611: TKorvoLabel
    Left = 240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 611'
  end
  object Label612: TKorvoLabel
    Left = 360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 612'
  end
  object Label613: TKorvoLabel
    Left = 480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 613'
  end
  object Label614: TKorvoLabel
    Left = 600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 614'
  end
  object Label615: TKorvoLabel
    Left = 720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 615'
  end
  object Label616: TKorvoLabel
    Left = 840
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 616'
  end
  object Label617: TKorvoLabel
    Left = 960
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 617'
  end
  object Label618: TKorvoLabel
    Left = 1080
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 618'
  end
  object Label619: TKorvoLabel
    Left = 1200
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 619'
  end
  object Label620: TKorvoLabel
    Left = 1320
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 620'
  end
  object Label621: TKorvoLabel
    Left = 1440
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 621'
  end
  object Label622: TKorvoLabel
    Left = 1560
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 622'
  end
  object Label623: TKorvoLabel
    Left = 1680
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 623'
  end
  object Label624: TKorvoLabel
    Left = 1800
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 624'
  end
  object Label625: TKorvoLabel
    Left = 1920
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 625'
  end
  object Label626: TKorvoLabel
    Left = 2040
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 626'
  end
  object Label627: TKorvoLabel
    Left = 2160
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 627'
  end
  object Label628: TKorvoLabel
    Left = 2280
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 628'
  end
  object Label629: TKorvoLabel
    Left = 2400
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 629'
  end
  object Label630: TKorvoLabel
    Left = 2520
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 630'
  end
  object Label631: TKorvoLabel
    Left = 2640
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 631'
  end
  object Label632: TKorvoLabel
    Left = 2760
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 632'
  end
  object Label633: TKorvoLabel
    Left = 2880
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 633'
  end
  object Label634: TKorvoLabel
    Left = 3000
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 634'
  end
  object Label635: TKorvoLabel
    Left = 3120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 635'
  end
  object Label636: TKorvoLabel
    Left = 3240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 636'
  end
  object Label637: TKorvoLabel
    Left = 3360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 637'
  end
  object Label638: TKorvoLabel
    Left = 3480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 638'
  end
  object Label639: TKorvoLabel
    Left = 3600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 639'
  end
  object Label640: TKorvoLabel
    Left = 3720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 640'
  end
  object Label641: TKorvoLabel
    Left = 0
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 641'
  end
  object Label642: TKorvoLabel
    Left = 120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 642'
  end
  object Label643: TKorvoLabel
    Left = 240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 643'
  end
  object Label644: TKorvoLabel
    Left = 360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 644'
  end
  object Label645: TKorvoLabel
    Left = 480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 645'
  end
  object Label646: TKorvoLabel
    Left = 600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 646'
  end
  object Label647: TKorvoLabel
    Left = 720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 647'
  end
  object Label648: TKorvoLabel
    Left = 840
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 648'
  end
  object Label649: TKorvoLabel
    Left = 960
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 649'
  end
  object Label650: TKorvoLabel
    Left = 1080
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 650'
  end
  object Label651: TKorvoLabel
    Left = 1200
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 651'
  end
  object Label652: TKorvoLabel
    Left = 1320
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 652'
  end
  object Label653: TKorvoLabel
    Left = 1440
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 653'
  end
  object Label654: TKorvoLabel
    Left = 1560
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 654'
  end
  object Label655: TKorvoLabel
    Left = 1680
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 655'
  end
  object Label656: TKorvoLabel
    Left = 1800
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 656'
  end
  object Label657: TKorvoLabel
    Left = 1920
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 657'
  end
  object Label658: TKorvoLabel
    Left = 2040
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 658'
  end
  object Label659: TKorvoLabel
    Left = 2160
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 659'
  end
  object Label660: TKorvoLabel
    Left = 2280
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 660'
  end
  object Label661: TKorvoLabel
    Left = 2400
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 661'
  end
  object Label662: TKorvoLabel
    Left = 2520
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 662'
  end
  object Label663: TKorvoLabel
    Left = 2640
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 663'
  end
  object Label664: TKorvoLabel
    Left = 2760
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 664'
  end
  object Label665: TKorvoLabel
    Left = 2880
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 665'
  end
  object Label666: TKorvoLabel
    Left = 3000
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 666'
  end
  object Label667: TKorvoLabel
    Left = 3120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 667'
  end
  object Label668: TKorvoLabel
    Left = 3240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 668'
  end
  object Label669: TKorvoLabel
    Left = 3360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 669'
  end
  object Label670: TKorvoLabel
    Left = 3480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 670'
  end
  object Label671: TKorvoLabel
    Left = 3600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 671'
  end
  object Label672: TKorvoLabel
    Left = 3720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 672'
  end
  object Label673: TKorvoLabel
    Left = 0
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 673'
  end
  object Label674: TKorvoLabel
    Left = 120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 674'
  end
  object Label675: TKorvoLabel
    Left = 240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 675'
  end
  object Label676: TKorvoLabel
    Left = 360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 676'
  end
  object Label677: TKorvoLabel
    Left = 480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 677'
  end
  object Label678: TKorvoLabel
    Left = 600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 678'
  end
  object Label679: TKorvoLabel
    Left = 720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 679'
  end
  object Label680: TKorvoLabel
    Left = 840
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 680'
  end
  object Label681: TKorvoLabel
    Left = 960
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 681'
  end
  object Label682: TKorvoLabel
    Left = 1080
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 682'
  end
  object Label683: TKorvoLabel
    Left = 1200
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 683'
  end
  object Label684: TKorvoLabel
    Left = 1320
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 684'
  end
  object Label685: TKorvoLabel
    Left = 1440
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 685'
  end
  object Label686: TKorvoLabel
    Left = 1560
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 686'
  end
  object Label687: TKorvoLabel
    Left = 1680
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 687'
  end
  object Label688: TKorvoLabel
    Left = 1800
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 688'
  end
  object Label689: TKorvoLabel
    Left = 1920
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 689'
  end
  object Label690: TKorvoLabel
    Left = 2040
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 690'
  end
  object Label691: TKorvoLabel
    Left = 2160
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 691'
  end
  object Label692: TKorvoLabel
    Left = 2280
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 692'
  end
  object Label693: TKorvoLabel
    Left = 2400
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 693'
  end
  object Label694: TKorvoLabel
    Left = 2520
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 694'
  end
  object Label695: TKorvoLabel
    Left = 2640
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 695'
  end
  object Label696: TKorvoLabel
    Left = 2760
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 696'
  end
  object Label697: TKorvoLabel
    Left = 2880
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 697'
  end
  object Label698: TKorvoLabel
    Left = 3000
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 698'
  end
  object Label699: TKorvoLabel
    Left = 3120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 699'
  end
  object Label700: TKorvoLabel
    Left = 3240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 700'
  end
  object Label701: TKorvoLabel
    Left = 3360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 701'
  end
  object Label702: TKorvoLabel
    Left = 3480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 702'
  end
  object Label703: TKorvoLabel
    Left = 3600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 703'
  end
  object Label704: TKorvoLabel
    Left = 3720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 704'
  end
  object Label705: TKorvoLabel
    Left = 0
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 705'
  end
  object Label706: TKorvoLabel
    Left = 120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 706'
  end
  object Label707: TKorvoLabel
    Left = 240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 707'
  end
  object Label708: TKorvoLabel
    Left = 360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 708'
  end
  object Label709: TKorvoLabel
    Left = 480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 709'
  end
  object Label710: TKorvoLabel
    Left = 600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 710'
  end
  object Label711: TKorvoLabel
    Left = 720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 711'
  end
  object Label712: TKorvoLabel
    Left = 840
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 712'
  end
  object Label713: TKorvoLabel
    Left = 960
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 713'
  end
  object Label714: TKorvoLabel
    Left = 1080
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 714'
  end
  object Label715: TKorvoLabel
    Left = 1200
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 715'
  end
  object Label716: TKorvoLabel
    Left = 1320
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 716'
  end
  object Label717: TKorvoLabel
    Left = 1440
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 717'
  end
  object Label718: TKorvoLabel
    Left = 1560
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 718'
  end
  object Label719: TKorvoLabel
    Left = 1680
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 719'
  end
  object Label720: TKorvoLabel
    Left = 1800
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 720'
  end
  object Label721: TKorvoLabel
    Left = 1920
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 721'
  end
  object Label722: TKorvoLabel
    Left = 2040
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 722'
  end
  object Label723: TKorvoLabel
    Left = 2160
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 723'
  end
  object Label724: TKorvoLabel
    Left = 2280
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 724'
  end
  object Label725: TKorvoLabel
    Left = 2400
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 725'
  end
  object Label726: TKorvoLabel
    Left = 2520
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 726'
  end
  object Label727: TKorvoLabel
    Left = 2640
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 727'
  end
  object Label728: TKorvoLabel
    Left = 2760
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 728'
  end
  object Label729: TKorvoLabel
    Left = 2880
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 729'
  end
  object Label730: TKorvoLabel
    Left = 3000
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 730'
  end
  object Label731: TKorvoLabel
    Left = 3120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 731'
  end
  object Label732: TKorvoLabel
    Left = 3240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 732'
  end
  object Label733: TKorvoLabel
    Left = 3360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 733'
  end
  object Label734: TKorvoLabel
    Left = 3480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 734'
  end
  object Label735: TKorvoLabel
    Left = 3600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 735'
  end
  object Label736: TKorvoLabel
    Left = 3720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 736'
  end
  object Label737: TKorvoLabel
    Left = 0
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 737'
  end
  object Label738: TKorvoLabel
    Left = 120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 738'
  end
  object Label739: TKorvoLabel
    Left = 240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 739'
  end
  object Label740: TKorvoLabel
    Left = 360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 740'
  end
  object Label741: TKorvoLabel
    Left = 480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 741'
  end
  object Label742: TKorvoLabel
    Left = 600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 742'
  end
  object Label743: TKorvoLabel
    Left = 720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 743'
  end
  object Label744: TKorvoLabel
    Left = 840
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 744'
  end
  object Label745: TKorvoLabel
    Left = 960
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 745'
  end
  object Label746: TKorvoLabel
    Left = 1080
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 746'
  end
  object Label747: TKorvoLabel
    Left = 1200
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 747'
  end
  object Label748: TKorvoLabel
    Left = 1320
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 748'
  end
  object Label749: TKorvoLabel
    Left = 1440
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 749'
  end
  object Label750: TKorvoLabel
    Left = 1560
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 750'
  end
  object Label751: TKorvoLabel
    Left = 1680
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 751'
  end
  object Label752: TKorvoLabel
    Left = 1800
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 752'
  end
  object Label753: TKorvoLabel
    Left = 1920
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 753'
  end
  object Label754: TKorvoLabel
    Left = 2040
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 754'
  end
  object Label755: TKorvoLabel
    Left = 2160
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 755'
  end
  object Label756: TKorvoLabel
    Left = 2280
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 756'
  end
  object Label757: TKorvoLabel
    Left = 2400
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 757'
  end
  object Label758: TKorvoLabel
    Left = 2520
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 758'
  end
  object Label759: TKorvoLabel
    Left = 2640
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 759'
  end
  object Label760: TKorvoLabel
    Left = 2760
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 760'
  end
  object Label761: TKorvoLabel
    Left = 2880
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 761'
  end
  object Label762: TKorvoLabel
    Left = 3000
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 762'
  end
  object Label763: TKorvoLabel
    Left = 3120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 763'
  end
  object Label764: TKorvoLabel
    Left = 3240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 764'
  end
  object Label765: TKorvoLabel
    Left = 3360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 765'
  end
  object Label766: TKorvoLabel
    Left = 3480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 766'
  end
  object Label767: TKorvoLabel
    Left = 3600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 767'
  end
  object Label768: TKorvoLabel
    Left = 3720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 768'
  end
  object Label769: TKorvoLabel
    Left = 0
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 769'
  end
  object Label770: TKorvoLabel
    Left = 120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 770'
  end
  object Label771: TKorvoLabel
    Left = 240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 771'
  end
  object Label772: TKorvoLabel
    Left = 360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 772'
  end
  object Label773: TKorvoLabel
    Left = 480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 773'
  end
  object Label774: TKorvoLabel
    Left = 600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 774'
  end
  object Label775: TKorvoLabel
    Left = 720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 775'
  end
  object Label776: TKorvoLabel
    Left = 840
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 776'
  end
  object Label777: TKorvoLabel
    Left = 960
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 777'
  end
  object Label778: TKorvoLabel
    Left = 1080
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 778'
  end
  object Label779: TKorvoLabel
    Left = 1200
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 779'
  end
  object Label780: TKorvoLabel
    Left = 1320
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 780'
  end
  object Label781: TKorvoLabel
    Left = 1440
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 781'
  end
  object Label782: TKorvoLabel
    Left = 1560
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 782'
  end
  object Label783: TKorvoLabel
    Left = 1680
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 783'
  end
  object Label784: TKorvoLabel
    Left = 1800
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 784'
  end
  object Label785: TKorvoLabel
    Left = 1920
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 785'
  end
  object Label786: TKorvoLabel
    Left = 2040
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 786'
  end
  object Label787: TKorvoLabel
    Left = 2160
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 787'
  end
  object Label788: TKorvoLabel
    Left = 2280
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 788'
  end
  object Label789: TKorvoLabel
    Left = 2400
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 789'
  end
  object Label790: TKorvoLabel
    Left = 2520
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 790'
  end
  object Label791: TKorvoLabel
    Left = 2640
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 791'
  end
  object Label792: TKorvoLabel
    Left = 2760
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 792'
  end
  object Label793: TKorvoLabel
    Left = 2880
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 793'
  end
  object Label794: TKorvoLabel
    Left = 3000
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 794'
  end
  object Label795: TKorvoLabel
    Left = 3120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 795'
  end
  object Label796: TKorvoLabel
    Left = 3240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 796'
  end
  object Label797: TKorvoLabel
    Left = 3360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 797'
  end
  object Label798: TKorvoLabel
    Left = 3480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 798'
  end
  object Label799: TKorvoLabel
    Left = 3600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 799'
  end
  object Label800: TKorvoLabel
    Left = 3720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 800'
  end
  object Label801: TKorvoLabel
    Left = 0
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 801'
  end
  object Label802: TKorvoLabel
    Left = 120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 802'
  end
  object Label803: TKorvoLabel
    Left = 240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 803'
  end
  object Label804: TKorvoLabel
    Left = 360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 804'
  end
  object Label805: TKorvoLabel
    Left = 480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 805'
  end
  object Label806: TKorvoLabel
    Left = 600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 806'
  end
  object Label807: TKorvoLabel
    Left = 720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 807'
  end
  object Label808: TKorvoLabel
    Left = 840
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 808'
  end
  object Label809: TKorvoLabel
    Left = 960
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 809'
  end
  object Label810: TKorvoLabel
    Left = 1080
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 810'
  end
  object Label811: TKorvoLabel
    Left = 1200
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 811'
  end
  object Label812: TKorvoLabel
    Left = 1320
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 812'
  end
  object Label813: TKorvoLabel
    Left = 1440
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 813'
  end
  object Label814: TKorvoLabel
    Left = 1560
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 814'
  end
  object Label815: TKorvoLabel
    Left = 1680
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 815'
  end
  object Label816: TKorvoLabel
    Left = 1800
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 816'
  end
  object Label817: TKorvoLabel
    Left = 1920
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 817'
  end
  object Label818: TKorvoLabel
    Left = 2040
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 818'
  end
  object Label819: TKorvoLabel
    Left = 2160
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 819'
  end
  object Label820: TKorvoLabel
    Left = 2280
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 820'
  end
  object Label821: TKorvoLabel
    Left = 2400
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 821'
  end
  object Label822: TKorvoLabel
    Left = 2520
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 822'
  end
  object Label823: TKorvoLabel
    Left = 2640
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 823'
  end
  object Label824: TKorvoLabel
    Left = 2760
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 824'
  end
  object Label825: TKorvoLabel
    Left = 2880
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 825'
  end
  object Label826: TKorvoLabel
    Left = 3000
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 826'
  end
  object Label827: TKorvoLabel
    Left = 3120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 827'
  end
  object Label828: TKorvoLabel
    Left = 3240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 828'
  end
  object Label829: TKorvoLabel
    Left = 3360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 829'
  end
  object Label830: TKorvoLabel
    Left = 3480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 830'
  end
  object Label831: TKorvoLabel
    Left = 3600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 831'
  end
  object Label832: TKorvoLabel
    Left = 3720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 832'
  end
  object Label833: TKorvoLabel
    Left = 0
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 833'
  end
  object Label834: TKorvoLabel
    Left = 120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 834'
  end
  object Label835: TKorvoLabel
    Left = 240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 835'
  end
  object Label836: TKorvoLabel
    Left = 360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 836'
  end
  object Label837: TKorvoLabel
    Left = 480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 837'
  end
  object Label838: TKorvoLabel
    Left = 600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 838'
  end
  object Label839: TKorvoLabel
    Left = 720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 839'
  end
  object Label840: TKorvoLabel
    Left = 840
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 840'
  end
  object Label841: TKorvoLabel
    Left = 960
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 841'
  end
  object Label842: TKorvoLabel
    Left = 1080
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 842'
  end
  object Label843: TKorvoLabel
    Left = 1200
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 843'
  end
  object Label844: TKorvoLabel
    Left = 1320
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 844'
  end
  object Label845: TKorvoLabel
    Left = 1440
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 845'
  end
  object Label846: TKorvoLabel
    Left = 1560
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 846'
  end
  object Label847: TKorvoLabel
    Left = 1680
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 847'
  end
  object Label848: TKorvoLabel
    Left = 1800
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 848'
  end
  object Label849: TKorvoLabel
    Left = 1920
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 849'
  end
  object Label850: TKorvoLabel
    Left = 2040
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 850'
  end
  object Label851: TKorvoLabel
    Left = 2160
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 851'
  end
  object Label852: TKorvoLabel
    Left = 2280
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 852'
  end
  object Label853: TKorvoLabel
    Left = 2400
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 853'
  end
  object Label854: TKorvoLabel
    Left = 2520
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 854'
  end
  object Label855: TKorvoLabel
    Left = 2640
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 855'
  end
  object Label856: TKorvoLabel
    Left = 2760
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 856'
  end
  object Label857: TKorvoLabel
    Left = 2880
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 857'
  end
  object Label858: TKorvoLabel
    Left = 3000
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 858'
  end
  object Label859: TKorvoLabel
    Left = 3120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 859'
  end
  object Label860: TKorvoLabel
    Left = 3240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 860'
  end
  object Label861: TKorvoLabel
    Left = 3360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 861'
  end
  object Label862: TKorvoLabel
    Left = 3480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 862'
  end
  object Label863: TKorvoLabel
    Left = 3600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 863'
  end
  object Label864: TKorvoLabel
    Left = 3720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 864'
  end
  object Label865: TKorvoLabel
    Left = 0
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 865'
  end
  object Label866: TKorvoLabel
    Left = 120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 866'
  end
  object Label867: TKorvoLabel
    Left = 240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 867'
  end
  object Label868: TKorvoLabel
    Left = 360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 868'
  end
  object Label869: TKorvoLabel
    Left = 480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 869'
  end
  object Label870: TKorvoLabel
    Left = 600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 870'
  end
  object Label871: TKorvoLabel
    Left = 720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 871'
  end
  object Label872: TKorvoLabel
    Left = 840
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 872'
  end
  object Label873: TKorvoLabel
    Left = 960
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 873'
  end
  object Label874: TKorvoLabel
    Left = 1080
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 874'
  end
  object Label875: TKorvoLabel
    Left = 1200
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 875'
  end
  object Label876: TKorvoLabel
    Left = 1320
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 876'
  end
  object Label877: TKorvoLabel
    Left = 1440
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 877'
  end
  object Label878: TKorvoLabel
    Left = 1560
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 878'
  end
  object Label879: TKorvoLabel
    Left = 1680
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 879'
  end
  object Label880: TKorvoLabel
    Left = 1800
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 880'
  end
  object Label881: TKorvoLabel
    Left = 1920
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 881'
  end
  object Label882: TKorvoLabel
    Left = 2040
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 882'
  end
  object Label883: TKorvoLabel
    Left = 2160
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 883'
  end
  object Label884: TKorvoLabel
    Left = 2280
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 884'
  end
  object Label885: TKorvoLabel
    Left = 2400
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 885'
  end
  object Label886: TKorvoLabel
    Left = 2520
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 886'
  end
  object Label887: TKorvoLabel
    Left = 2640
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 887'
  end
  object Label888: TKorvoLabel
    Left = 2760
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 888'
  end
  object Label889: TKorvoLabel
    Left = 2880
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 889'
  end
  object Label890: TKorvoLabel
    Left = 3000
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 890'
  end
  object Label891: TKorvoLabel
    Left = 3120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 891'
  end
  object Label892: TKorvoLabel
    Left = 3240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 892'
  end
  object Label893: TKorvoLabel
    Left = 3360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 893'
  end
  object Label894: TKorvoLabel
    Left = 3480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 894'
  end
  object Label895: TKorvoLabel
    Left = 3600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 895'
  end
  object Label896: TKorvoLabel
    Left = 3720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 896'
  end
  object Label897: TKorvoLabel
    Left = 0
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 897'
  end
  object Label898: TKorvoLabel
    Left = 120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 898'
  end
  object Label899: TKorvoLabel
    Left = 240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 899'
  end
  object Label900: TKorvoLabel
    Left = 360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 900'
  end
  object Label901: TKorvoLabel
    Left = 480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 901'
  end
  object Label902: TKorvoLabel
    Left = 600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 902'
  end
  object Label903: TKorvoLabel
    Left = 720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 903'
  end
  object Label904: TKorvoLabel
    Left = 840
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 904'
  end
  object Label905: TKorvoLabel
    Left = 960
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 905'
  end
  object Label906: TKorvoLabel
    Left = 1080
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 906'
  end
  object Label907: TKorvoLabel
    Left = 1200
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 907'
  end
  object Label908: TKorvoLabel
    Left = 1320
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 908'
  end
  object Label909: TKorvoLabel
    Left = 1440
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 909'
  end
  object Label910: TKorvoLabel
    Left = 1560
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 910'
  end
  object Label911: TKorvoLabel
    Left = 1680
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 911'
  end
  object Label912: TKorvoLabel
    Left = 1800
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 912'
  end
  object Label913: TKorvoLabel
    Left = 1920
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 913'
  end
  object Label914: TKorvoLabel
    Left = 2040
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 914'
  end
  object Label915: TKorvoLabel
    Left = 2160
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 915'
  end
  object Label916: TKorvoLabel
    Left = 2280
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 916'
  end
  object Label917: TKorvoLabel
    Left = 2400
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 917'
  end
  object Label918: TKorvoLabel
    Left = 2520
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 918'
  end
  object Label919: TKorvoLabel
    Left = 2640
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 919'
  end
  object Label920: TKorvoLabel
    Left = 2760
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 920'
  end
  object Label921: TKorvoLabel
    Left = 2880
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 921'
  end
  object Label922: TKorvoLabel
    Left = 3000
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 922'
  end
  object Label923: TKorvoLabel
    Left = 3120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 923'
  end
  object Label924: TKorvoLabel
    Left = 3240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 924'
  end
  object Label925: TKorvoLabel
    Left = 3360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 925'
  end
  object Label926: TKorvoLabel
    Left = 3480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 926'
  end
  object Label927: TKorvoLabel
    Left = 3600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 927'
  end
  object Label928: TKorvoLabel
    Left = 3720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 928'
  end
  object Label929: TKorvoLabel
    Left = 0
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 929'
  end
  object Label930: TKorvoLabel
    Left = 120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 930'
  end
  object Label931: TKorvoLabel
    Left = 240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 931'
  end
  object Label932: TKorvoLabel
    Left = 360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 932'
  end
  object Label933: TKorvoLabel
    Left = 480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 933'
  end
  object Label934: TKorvoLabel
    Left = 600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 934'
  end
  object Label935: TKorvoLabel
    Left = 720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 935'
  end
  object Label936: TKorvoLabel
    Left = 840
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 936'
  end
  object Label937: TKorvoLabel
    Left = 960
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 937'
  end
  object Label938: TKorvoLabel
    Left = 1080
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 938'
  end
  object Label939: TKorvoLabel
    Left = 1200
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 939'
  end
  object Label940: TKorvoLabel
    Left = 1320
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 940'
  end
  object Label941: TKorvoLabel
    Left = 1440
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 941'
  end
  object Label942: TKorvoLabel
    Left = 1560
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 942'
  end
  object Label943: TKorvoLabel
    Left = 1680
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 943'
  end
  object Label944: TKorvoLabel
    Left = 1800
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 944'
  end
  object Label945: TKorvoLabel
    Left = 1920
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 945'
  end
  object Label946: TKorvoLabel
    Left = 2040
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 946'
  end
  object Label947: TKorvoLabel
    Left = 2160
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 947'
  end
  object Label948: TKorvoLabel
    Left = 2280
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 948'
  end
  object Label949: TKorvoLabel
    Left = 2400
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 949'
  end
  object Label950: TKorvoLabel
    Left = 2520
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 950'
  end
  object Label951: TKorvoLabel
    Left = 2640
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 951'
  end
  object Label952: TKorvoLabel
    Left = 2760
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 952'
  end
  object Label953: TKorvoLabel
    Left = 2880
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 953'
  end
  object Label954: TKorvoLabel
    Left = 3000
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 954'
  end
  object Label955: TKorvoLabel
    Left = 3120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 955'
  end
  object Label956: TKorvoLabel
    Left = 3240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 956'
  end
  object Label957: TKorvoLabel
    Left = 3360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 957'
  end
  object Label958: TKorvoLabel
    Left = 3480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 958'
  end
  object Label959: TKorvoLabel
    Left = 3600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 959'
  end
  object Label960: TKorvoLabel
    Left = 3720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 960'
  end
  object Label961: TKorvoLabel
    Left = 0
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 961'
  end
  object Label962: TKorvoLabel
    Left = 120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 962'
  end
  object Label963: TKorvoLabel
    Left = 240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 963'
  end
  object Label964: TKorvoLabel
    Left = 360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 964'
  end
  object Label965: TKorvoLabel
    Left = 480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 965'
  end
  object Label966: TKorvoLabel
    Left = 600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 966'
  end
  object Label967: TKorvoLabel
    Left = 720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 967'
  end
  object Label968: TKorvoLabel
    Left = 840
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 968'
  end
  object Label969: TKorvoLabel
    Left = 960
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 969'
  end
  object Label970: TKorvoLabel
    Left = 1080
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 970'
  end
  object Label971: TKorvoLabel
    Left = 1200
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 971'
  end
  object Label972: TKorvoLabel
    Left = 1320
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 972'
  end
  object Label973: TKorvoLabel
    Left = 1440
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 973'
  end
  object Label974: TKorvoLabel
    Left = 1560
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 974'
  end
  object Label975: TKorvoLabel
    Left = 1680
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 975'
  end
  object Label976: TKorvoLabel
    Left = 1800
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 976'
  end
  object Label977: TKorvoLabel
    Left = 1920
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 977'
  end
  object Label978: TKorvoLabel
    Left = 2040
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 978'
  end
  object Label979: TKorvoLabel
    Left = 2160
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 979'
  end
  object Label980: TKorvoLabel
    Left = 2280
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 980'
  end
  object Label981: TKorvoLabel
    Left = 2400
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 981'
  end
  object Label982: TKorvoLabel
    Left = 2520
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 982'
  end
  object Label983: TKorvoLabel
    Left = 2640
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 983'
  end
  object Label984: TKorvoLabel
    Left = 2760
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 984'
  end
  object Label985: TKorvoLabel
    Left = 2880
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 985'
  end
  object Label986: TKorvoLabel
    Left = 3000
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 986'
  end
  object Label987: TKorvoLabel
    Left = 3120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 987'
  end
  object Label988: TKorvoLabel
    Left = 3240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 988'
  end
  object Label989: TKorvoLabel
    Left = 3360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 989'
  end
  object Label990: TKorvoLabel
    Left = 3480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 990'
  end
  object Label991: TKorvoLabel
    Left = 3600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 991'
  end
  object Label992: TKorvoLabel
    Left = 3720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 992'
  end
  object Label993: TKorvoLabel
    Left = 0
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 993'
  end
  object Label994: TKorvoLabel
    Left = 120
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 994'
  end
  object Label995: TKorvoLabel
    Left = 240
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 995'
  end
  object Label996: TKorvoLabel
    Left = 360
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 996'
  end
  object Label997: TKorvoLabel
    Left = 480
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 997'
  end
  object Label998: TKorvoLabel
    Left = 600
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 998'
  end
  object Label999: TKorvoLabel
    Left = 720
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 999'
  end
  object Label1000: TKorvoLabel
    Left = 840
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = 'Label 1000'
  end
end
