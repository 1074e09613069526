object BenchForm: TForm
  ClientWidth = 3840
  ClientHeight = 960
  object Generator: TKorvoHtmlGenerator
  end
  object Image1: TKorvoImage
    Left = 0
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 1'
    Border = 2
  end
  object Image2: TKorvoImage
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 2'
    Border = 2
  end
  object Image3: TKorvoImage
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 3'
    Border = 2
  end
  object Image4: TKorvoImage
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 4'
    Border = 2
  end
  object Image5: TKorvoImage
    Left = 480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 5'
    Border = 2
  end
  object Image6: TKorvoImage
    Left = 600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 6'
    Border = 2
  end
  object Image7: TKorvoImage
    Left = 720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 7'
    Border = 2
  end
  object Image8: TKorvoImage
    Left = 840
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 8'
    Border = 2
  end
  object Image9: TKorvoImage
    Left = 960
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 9'
    Border = 2
  end
  object Image10: TKorvoImage
    Left = 1080
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 10'
    Border = 2
  end
  object Image11: TKorvoImage
    Left = 1200
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 11'
    Border = 2
  end
  object Image12: TKorvoImage
    Left = 1320
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 12'
    Border = 2
  end
  object Image13: TKorvoImage
    Left = 1440
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 13'
    Border = 2
  end
  object Image14: TKorvoImage
    Left = 1560
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 14'
    Border = 2
  end
  object Image15: TKorvoImage
    Left = 1680
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 15'
    Border = 2
  end
  object Image16: TKorvoImage
    Left = 1800
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 16'
    Border = 2
  end
  object Image17: TKorvoImage
    Left = 1920
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 17'
    Border = 2
  end
  object Image18: TKorvoImage
    Left = 2040
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 18'
    Border = 2
  end
  object Image19: TKorvoImage
    Left = 2160
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 19'
    Border = 2
  end
  object Image20: TKorvoImage
    Left = 2280
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 20'
    Border = 2
  end
  object Image21: TKorvoImage
    Left = 2400
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 21'
    Border = 2
  end
  object Image22: TKorvoImage
    Left = 2520
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 22'
    Border = 2
  end
  object Image23: TKorvoImage
    Left = 2640
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 23'
    Border = 2
  end
  object Image24: TKorvoImage
    Left = 2760
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 24'
    Border = 2
  end
  object Image25: TKorvoImage
    Left = 2880
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 25'
    Border = 2
  end
  object Image26: TKorvoImage
    Left = 3000
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 26'
    Border = 2
  end
  object Image27: TKorvoImage
    Left = 3120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 27'
    Border = 2
  end
  object Image28: TKorvoImage
    Left = 3240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 28'
    Border = 2
  end
  object Image29: TKorvoImage
    Left = 3360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 29'
    Border = 2
  end
  object Image30: TKorvoImage
    Left = 3480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 30'
    Border = 2
  end
  object Image31: TKorvoImage
    Left = 3600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 31'
    Border = 2
  end
  object Image32: TKorvoImage
    Left = 3720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 32'
    Border = 2
  end
  object Image33: TKorvoImage
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 33'
    Border = 2
  end
  object Image34: TKorvoImage
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 34'
    Border = 2
  end
  object Image35: TKorvoImage
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 35'
    Border = 2
  end
  object Image36: TKorvoImage
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 36'
    Border = 2
  end
  object Image37: TKorvoImage
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 37'
    Border = 2
  end
  object Image38: TKorvoImage
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 38'
    Border = 2
  end
  object Image39: TKorvoImage
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 39'
    Border = 2
  end
  object Image40: TKorvoImage
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 40'
    Border = 2
  end
  object Image41: TKorvoImage
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 41'
    Border = 2
  end
  object Image42: TKorvoImage
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 42'
    Border = 2
  end
  object Image43: TKorvoImage
    Left = 1200
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 43'
    Border = 2
  end
  object Image44: TKorvoImage
    Left = 1320
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 44'
    Border = 2
  end
  object Image45: TKorvoImage
    Left = 1440
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 45'
    Border = 2
  end
  object Image46: TKorvoImage
    Left = 1560
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 46'
    Border = 2
  end
  object Image47: TKorvoImage
    Left = 1680
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 47'
    Border = 2
  end
  object Image48: TKorvoImage
    Left = 1800
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 48'
    Border = 2
  end
  object Image49: TKorvoImage
    Left = 1920
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 49'
    Border = 2
  end
  object Image50: TKorvoImage
    Left = 2040
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 50'
    Border = 2
  end
  object Image51: TKorvoImage
    Left = 2160
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 51'
    Border = 2
  end
  object Image52: TKorvoImage
    Left = 2280
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 52'
    Border = 2
  end
  object Image53: TKorvoImage
    Left = 2400
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 53'
    Border = 2
  end
  object Image54: TKorvoImage
    Left = 2520
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 54'
    Border = 2
  end
  object Image55: TKorvoImage
    Left = 2640
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 55'
    Border = 2
  end
  object Image56: TKorvoImage
    Left = 2760
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 56'
    Border = 2
  end
  object Image57: TKorvoImage
    Left = 2880
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 57'
    Border = 2
  end
  object Image58: TKorvoImage
    Left = 3000
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 58'
    Border = 2
  end
  object Image59: TKorvoImage
    Left = 3120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 59'
    Border = 2
  end
  object Image60: TKorvoImage
    Left = 3240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 60'
    Border = 2
  end
  object Image61: TKorvoImage
    Left = 3360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 61'
    Border = 2
  end
  object Image62: TKorvoImage
    Left = 3480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 62'
    Border = 2
  end
  object Image63: TKorvoImage
    Left = 3600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 63'
    Border = 2
  end
  object Image64: TKorvoImage
    Left = 3720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 64'
    Border = 2
  end
  object Image65: TKorvoImage
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 65'
    Border = 2
  end
  object Image66: TKorvoImage
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 66'
    Border = 2
  end
  object Image67: TKorvoImage
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 67'
    Border = 2
  end
  object Image68: TKorvoImage
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 68'
    Border = 2
  end
  object Image69: TKorvoImage
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 69'
    Border = 2
  end
  object Image70: TKorvoImage
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 70'
    Border = 2
  end
  object Image71: TKorvoImage
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 71'
    Border = 2
  end
  object Image72: TKorvoImage
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 72'
    Border = 2
  end
  object Image73: TKorvoImage
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 73'
    Border = 2
  end
  object Image74: TKorvoImage
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 74'
    Border = 2
  end
  object Image75: TKorvoImage
    Left = 1200
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 75'
    Border = 2
  end
  object Image76: TKorvoImage
    Left = 1320
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 76'
    Border = 2
  end
  object Image77: TKorvoImage
    Left = 1440
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 77'
    Border = 2
  end
  object Image78: TKorvoImage
    Left = 1560
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 78'
    Border = 2
  end
  object Image79: TKorvoImage
    Left = 1680
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 79'
    Border = 2
  end
  object Image80: TKorvoImage
    Left = 1800
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 80'
    Border = 2
  end
  object Image81: TKorvoImage
    Left = 1920
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 81'
    Border = 2
  end
  object Image82: TKorvoImage
    Left = 2040
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 82'
    Border = 2
  end
  object Image83: TKorvoImage
    Left = 2160
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 83'
    Border = 2
  end
  object Image84: TKorvoImage
    Left = 2280
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 84'
    Border = 2
  end
  object Image85: TKorvoImage
    Left = 2400
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 85'
    Border = 2
  end
  object Image86: TKorvoImage
    Left = 2520
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 86'
    Border = 2
  end
  object Image87: TKorvoImage
    Left = 2640
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 87'
    Border = 2
  end
  object Image88: TKorvoImage
    Left = 2760
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 88'
    Border = 2
  end
  object Image89: TKorvoImage
    Left = 2880
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 89'
    Border = 2
  end
  object Image90: TKorvoImage
    Left = 3000
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 90'
    Border = 2
  end
  object Image91: TKorvoImage
    Left = 3120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 91'
    Border = 2
  end
  object Image92: TKorvoImage
    Left = 3240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 92'
    Border = 2
  end
  object Image93: TKorvoImage
    Left = 3360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 93'
    Border = 2
  end
  object Image94: TKorvoImage
    Left = 3480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 94'
    Border = 2
  end
  object Image95: TKorvoImage
    Left = 3600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 95'
    Border = 2
  end
  object Image96: TKorvoImage
    Left = 3720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 96'
    Border = 2
  end
  object Image97: TKorvoImage
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 97'
    Border = 2
  end
  object Image98: TKorvoImage
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 98'
    Border = 2
  end
  object Image99: TKorvoImage
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 99'
    Border = 2
  end
  object Image100: TKorvoImage
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 100'
    Border = 2
  end
  object Image101: TKorvoImage
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 101'
    Border = 2
  end
  object Image102: TKorvoImage
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 102'
    Border = 2
  end
  object Image103: TKorvoImage
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 103'
    Border = 2
  end
  object Image104: TKorvoImage
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 104'
    Border = 2
  end
  object Image105: TKorvoImage
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 105'
    Border = 2
  end
  object Image106: TKorvoImage
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 106'
    Border = 2
  end
  object Image107: TKorvoImage
    Left = 1200
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 107'
    Border = 2
  end
  object Image108: TKorvoImage
    Left = 1320
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 108'
    Border = 2
  end
  object Image109: TKorvoImage
    Left = 1440
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 109'
    Border = 2
  end
  object Image110: TKorvoImage
    Left = 1560
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 110'
    Border = 2
  end
  object Image111: TKorvoImage
    Left = 1680
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 111'
    Border = 2
  end
  object Image112: TKorvoImage
    Left = 1800
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 112'
    Border = 2
  end
  object Image113: TKorvoImage
    Left = 1920
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 113'
    Border = 2
  end
  object Image114: TKorvoImage
    Left = 2040
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 114'
    Border = 2
  end
  object Image115: TKorvoImage
    Left = 2160
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 115'
    Border = 2
  end
  object Image116: TKorvoImage
    Left = 2280
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 116'
    Border = 2
  end
  object Image117: TKorvoImage
    Left = 2400
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 117'
    Border = 2
  end
  object Image118: TKorvoImage
    Left = 2520
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 118'
    Border = 2
  end
  object Image119: TKorvoImage
    Left = 2640
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 119'
    Border = 2
  end
  object Image120: TKorvoImage
    Left = 2760
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 120'
    Border = 2
  end
  object Image121: TKorvoImage
    Left = 2880
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 121'
    Border = 2
  end
  object Image122: TKorvoImage
    Left = 3000
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 122'
    Border = 2
  end
  object Image123: TKorvoImage
    Left = 3120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 123'
    Border = 2
  end
  object Image124: TKorvoImage
    Left = 3240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 124'
    Border = 2
  end
  object Image125: TKorvoImage
    Left = 3360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 125'
    Border = 2
  end
  object Image126: TKorvoImage
    Left = 3480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 126'
    Border = 2
  end
  object Image127: TKorvoImage
    Left = 3600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 127'
    Border = 2
  end
  object Image128: TKorvoImage
    Left = 3720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 128'
    Border = 2
  end
  object Image129: TKorvoImage
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 129'
    Border = 2
  end
  object Image130: TKorvoImage
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 130'
    Border = 2
  end
  object Image131: TKorvoImage
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 131'
    Border = 2
  end
  object Image132: TKorvoImage
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 132'
    Border = 2
  end
  object Image133: TKorvoImage
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 133'
    Border = 2
  end
  object Image134: TKorvoImage
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 134'
    Border = 2
  end
  object Image135: TKorvoImage
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 135'
    Border = 2
  end
  object Image136: TKorvoImage
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 136'
    Border = 2
  end
  object Image137: TKorvoImage
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 137'
    Border = 2
  end
  object Image138: TKorvoImage
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 138'
    Border = 2
  end
  object Image139: TKorvoImage
    Left = 1200
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 139'
    Border = 2
  end
  object Image140: TKorvoImage
    Left = 1320
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 140'
    Border = 2
  end
  object Image141: TKorvoImage
    Left = 1440
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 141'
    Border = 2
  end
  object Image142: TKorvoImage
    Left = 1560
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 142'
    Border = 2
  end
  object Image143: TKorvoImage
    Left = 1680
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 143'
    Border = 2
  end
  object Image144: TKorvoImage
    Left = 1800
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 144'
    Border = 2
  end
  object Image145: TKorvoImage
    Left = 1920
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 145'
    Border = 2
  end
  object Image146: TKorvoImage
    Left = 2040
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 146'
    Border = 2
  end
  object Image147: TKorvoImage
    Left = 2160
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 147'
    Border = 2
  end
  object Image148: TKorvoImage
    Left = 2280
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 148'
    Border = 2
  end
  object Image149: TKorvoImage
    Left = 2400
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 149'
    Border = 2
  end
  object Image150: TKorvoImage
    Left = 2520
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 150'
    Border = 2
  end
  object Image151: TKorvoImage
    Left = 2640
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 151'
    Border = 2
  end
  object Image152: TKorvoImage
    Left = 2760
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 152'
    Border = 2
  end
  object Image153: TKorvoImage
    Left = 2880
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 153'
    Border = 2
  end
  object Image154: TKorvoImage
    Left = 3000
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 154'
    Border = 2
  end
  object Image155: TKorvoImage
    Left = 3120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 155'
    Border = 2
  end
  object Image156: TKorvoImage
    Left = 3240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 156'
    Border = 2
  end
  object Image157: TKorvoImage
    Left = 3360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 157'
    Border = 2
  end
  object Image158: TKorvoImage
    Left = 3480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 158'
    Border = 2
  end
  object Image159: TKorvoImage
    Left = 3600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 159'
    Border = 2
  end
  object Image160: TKorvoImage
    Left = 3720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 160'
    Border = 2
  end
  object Image161: TKorvoImage
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 161'
    Border = 2
  end
  object Image162: TKorvoImage
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 162'
    Border = 2
  end
  object Image163: TKorvoImage
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 163'
    Border = 2
  end
  object Image164: TKorvoImage
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 164'
    Border = 2
  end
  object Image165: TKorvoImage
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 165'
    Border = 2
  end
  object Image166: TKorvoImage
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 166'
    Border = 2
  end
  object Image167: TKorvoImage
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 167'
    Border = 2
  end
  object Image168: TKorvoImage
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 168'
    Border = 2
  end
  object Image169: TKorvoImage
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 169'
    Border = 2
  end
  object Image170: TKorvoImage
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 170'
    Border = 2
  end
  object Image171: TKorvoImage
    Left = 1200
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 171'
    Border = 2
  end
  object Image172: TKorvoImage
    Left = 1320
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 172'
    Border = 2
  end
  object Image173: TKorvoImage
    Left = 1440
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 173'
    Border = 2
  end
  object Image174: TKorvoImage
    Left = 1560
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 174'
    Border = 2
  end
  object Image175: TKorvoImage
    Left = 1680
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 175'
    Border = 2
  end
  object Image176: TKorvoImage
    Left = 1800
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 176'
    Border = 2
  end
  object Image177: TKorvoImage
    Left = 1920
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 177'
    Border = 2
  end
  object Image178: TKorvoImage
    Left = 2040
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 178'
    Border = 2
  end
  object Image179: TKorvoImage
    Left = 2160
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 179'
    Border = 2
  end
  object Image180: TKorvoImage
    Left = 2280
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 180'
    Border = 2
  end
  object Image181: TKorvoImage
    Left = 2400
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 181'
    Border = 2
  end
  object Image182: TKorvoImage
    Left = 2520
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 182'
    Border = 2
  end
  object Image183: TKorvoImage
    Left = 2640
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 183'
    Border = 2
  end
  object Image184: TKorvoImage
    Left = 2760
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 184'
    Border = 2
  end
  object Image185: TKorvoImage
    Left = 2880
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 185'
    Border = 2
  end
  object Image186: TKorvoImage
    Left = 3000
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 186'
    Border = 2
  end
  object Image187: TKorvoImage
    Left = 3120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 187'
    Border = 2
  end
  object Image188: TKorvoImage
    Left = 3240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 188'
    Border = 2
  end
  object Image189: TKorvoImage
    Left = 3360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 189'
    Border = 2
  end
  object Image190: TKorvoImage
    Left = 3480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 190'
    Border = 2
  end
  object Image191: TKorvoImage
    Left = 3600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 191'
    Border = 2
  end
  object Image192: TKorvoImage
    Left = 3720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 192'
    Border = 2
  end
  object Image193: TKorvoImage
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 193'
    Border = 2
  end
  object Image194: TKorvoImage
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 194'
    Border = 2
  end
  object Image195: TKorvoImage
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 195'
    Border = 2
  end
  object Image196: TKorvoImage
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 196'
    Border = 2
  end
  object Image197: TKorvoImage
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 197'
    Border = 2
  end
  object Image198: TKorvoImage
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 198'
    Border = 2
  end
  object Image199: TKorvoImage
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 199'
    Border = 2
  end
  object Image200: TKorvoImage
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 200'
    Border = 2
  end
  object Image201: TKorvoImage
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 201'
    Border = 2
  end
  object Image202: TKorvoImage
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 202'
    Border = 2
  end
  object Image203: TKorvoImage
    Left = 1200
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 203'
    Border = 2
  end
  object Image204: TKorvoImage
    Left = 1320
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 204'
    Border = 2
  end
  object Image205: TKorvoImage
    Left = 1440
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 205'
    Border = 2
  end
  object Image206: TKorvoImage
    Left = 1560
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 206'
    Border = 2
  end
  object Image207: TKorvoImage
    Left = 1680
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 207'
    Border = 2
  end
  object Image208: TKorvoImage
    Left = 1800
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 208'
    Border = 2
  end
  object Image209: TKorvoImage
    Left = 1920
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 209'
    Border = 2
  end
  object Image210: TKorvoImage
    Left = 2040
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 210'
    Border = 2
  end
  object Image211: TKorvoImage
    Left = 2160
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 211'
    Border = 2
  end
  object Image212: TKorvoImage
    Left = 2280
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 212'
    Border = 2
  end
  object Image213: TKorvoImage
    Left = 2400
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 213'
    Border = 2
  end
  object Image214: TKorvoImage
    Left = 2520
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 214'
    Border = 2
  end
  object Image215: TKorvoImage
    Left = 2640
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 215'
    Border = 2
  end
  object Image216: TKorvoImage
    Left = 2760
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 216'
    Border = 2
  end
  object Image217: TKorvoImage
    Left = 2880
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 217'
    Border = 2
  end
  object Image218: TKorvoImage
    Left = 3000
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 218'
    Border = 2
  end
  object Image219: TKorvoImage
    Left = 3120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 219'
    Border = 2
  end
  object Image220: TKorvoImage
    Left = 3240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 220'
    Border = 2
  end
  object Image221: TKorvoImage
    Left = 3360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 221'
    Border = 2
  end
  object Image222: TKorvoImage
    Left = 3480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 222'
    Border = 2
  end
  object Image223: TKorvoImage
    Left = 3600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 223'
    Border = 2
  end
  object Image224: TKorvoImage
    Left = 3720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 224'
    Border = 2
  end
  object Image225: TKorvoImage
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 225'
    Border = 2
  end
  object Image226: TKorvoImage
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 226'
    Border = 2
  end
  object Image227: TKorvoImage
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 227'
    Border = 2
  end
  object Image228: TKorvoImage
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 228'
    Border = 2
  end
  object Image229: TKorvoImage
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 229'
    Border = 2
  end
  object Image230: TKorvoImage
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 230'
    Border = 2
  end
  object Image231: TKorvoImage
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 231'
    Border = 2
  end
  object Image232: TKorvoImage
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 232'
    Border = 2
  end
  object Image233: TKorvoImage
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 233'
    Border = 2
  end
  object Image234: TKorvoImage
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 234'
    Border = 2
  end
  object Image235: TKorvoImage
    Left = 1200
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 235'
    Border = 2
  end
  object Image236: TKorvoImage
    Left = 1320
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 236'
    Border = 2
  end
  object Image237: TKorvoImage
    Left = 1440
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 237'
    Border = 2
  end
  object Image238: TKorvoImage
    Left = 1560
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 238'
    Border = 2
  end
  object Image239: TKorvoImage
    Left = 1680
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 239'
    Border = 2
  end
  object Image240: TKorvoImage
    Left = 1800
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 240'
    Border = 2
  end
  object Image241: TKorvoImage
    Left = 1920
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 241'
    Border = 2
  end
  object Image242: TKorvoImage
    Left = 2040
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 242'
    Border = 2
  end
  object Image243: TKorvoImage
    Left = 2160
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 243'
    Border = 2
  end
  object Image244: TKorvoImage
    Left = 2280
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 244'
    Border = 2
  end
  object Image245: TKorvoImage
    Left = 2400
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 245'
    Border = 2
  end
  object Image246: TKorvoImage
    Left = 2520
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 246'
    Border = 2
  end
  object Image247: TKorvoImage
    Left = 2640
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 247'
    Border = 2
  end
  object Image248: TKorvoImage
    Left = 2760
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 248'
    Border = 2
  end
  object Image249: TKorvoImage
    Left = 2880
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 249'
    Border = 2
  end
  object Image250: TKorvoImage
    Left = 3000
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 250'
    Border = 2
  end
  object Image251: TKorvoImage
    Left = 3120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 251'
    Border = 2
  end
  object Image252: TKorvoImage
    Left = 3240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 252'
    Border = 2
  end
  object Image253: TKorvoImage
    Left = 3360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 253'
    Border = 2
  end
  object Image254: TKorvoImage
    Left = 3480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 254'
    Border = 2
  end
  object Image255: TKorvoImage
    Left = 3600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 255'
    Border = 2
  end
  object Image256: TKorvoImage
    Left = 3720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 256'
    Border = 2
  end
  object Image257: TKorvoImage
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 257'
    Border = 2
  end
  object Image258: TKorvoImage
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 258'
    Border = 2
  end
  object Image259: TKorvoImage
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 259'
    Border = 2
  end
  object Image260: TKorvoImage
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 260'
    Border = 2
  end
  object Image261: TKorvoImage
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 261'
    Border = 2
  end
  object Image262: TKorvoImage
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 262'
    Border = 2
  end
  object Image263: TKorvoImage
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 263'
    Border = 2
  end
  object Image264: TKorvoImage
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 264'
    Border = 2
  end
  object Image265: TKorvoImage
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 265'
    Border = 2
  end
  object Image266: TKorvoImage
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 266'
    Border = 2
  end
  object Image267: TKorvoImage
    Left = 1200
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 267'
    Border = 2
  end
  object Image268: TKorvoImage
    Left = 1320
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 268'
    Border = 2
  end
  object Image269: TKorvoImage
    Left = 1440
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 269'
    Border = 2
  end
  object Image270: TKorvoImage
    Left = 1560
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 270'
    Border = 2
  end
  object Image271: TKorvoImage
    Left = 1680
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 271'
    Border = 2
  end
  object Image272: TKorvoImage
    Left = 1800
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 272'
    Border = 2
  end
  object Image273: TKorvoImage
    Left = 1920
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 273'
    Border = 2
  end
  object Image274: TKorvoImage
    Left = 2040
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 274'
    Border = 2
  end
  object Image275: TKorvoImage
    Left = 2160
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 275'
    Border = 2
  end
  object Image276: TKorvoImage
    Left = 2280
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 276'
    Border = 2
  end
  object Image277: TKorvoImage
    Left = 2400
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 277'
    Border = 2
  end
  object Image278: TKorvoImage
    Left = 2520
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 278'
    Border = 2
  end
  object Image279: TKorvoImage
    Left = 2640
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 279'
    Border = 2
  end
  object Image280: TKorvoImage
    Left = 2760
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 280'
    Border = 2
  end
  object Image281: TKorvoImage
    Left = 2880
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 281'
    Border = 2
  end
  object Image282: TKorvoImage
    Left = 3000
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 282'
    Border = 2
  end
  object Image283: TKorvoImage
    Left = 3120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 283'
    Border = 2
  end
  object Image284: TKorvoImage
    Left = 3240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 284'
    Border = 2
  end
  object Image285: TKorvoImage
    Left = 3360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 285'
    Border = 2
  end
  object Image286: TKorvoImage
    Left = 3480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 286'
    Border = 2
  end
  object Image287: TKorvoImage
    Left = 3600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 287'
    Border = 2
  end
  object Image288: TKorvoImage
    Left = 3720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 288'
    Border = 2
  end
  object Image289: TKorvoImage
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 289'
    Border = 2
  end
  object Image290: TKorvoImage
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 290'
    Border = 2
  end
  object Image291: TKorvoImage
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 291'
    Border = 2
  end
  object Image292: TKorvoImage
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 292'
    Border = 2
  end
  object Image293: TKorvoImage
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 293'
    Border = 2
  end
  object Image294: TKorvoImage
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 294'
    Border = 2
  end
  object Image295: TKorvoImage
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 295'
    Border = 2
  end
  object Image296: TKorvoImage
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 296'
    Border = 2
  end
  object Image297: TKorvoImage
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 297'
    Border = 2
  end
  object Image298: TKorvoImage
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 298'
    Border = 2
  end
  object Image299: TKorvoImage
    Left = 1200
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 299'
    Border = 2
  end
  object Image300: TKorvoImage
    Left = 1320
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 300'
    Border = 2
  end
  object Image301: TKorvoImage
    Left = 1440
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 301'
    Border = 2
  end
  object Image302: TKorvoImage
    Left = 1560
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 302'
    Border = 2
  end
  object Image303: TKorvoImage
    Left = 1680
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 303'
    Border = 2
  end
  object Image304: TKorvoImage
    Left = 1800
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 304'
    Border = 2
  end
  object Image305: TKorvoImage
    Left = 1920
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 305'
    Border = 2
  end
  object Image306: TKorvoImage
    Left = 2040
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 306'
    Border = 2
  end
  object Image307: TKorvoImage
    Left = 2160
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 307'
    Border = 2
  end
  object Image308: TKorvoImage
    Left = 2280
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 308'
    Border = 2
  end
  object Image309: TKorvoImage
    Left = 2400
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 309'
    Border = 2
  end
  object Image310: TKorvoImage
    Left = 2520
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 310'
    Border = 2
  end
  object Image311: TKorvoImage
    Left = 2640
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 311'
    Border = 2
  end
  object Image312: TKorvoImage
    Left = 2760
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 312'
    Border = 2
  end
  object Image313: TKorvoImage
    Left = 2880
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 313'
    Border = 2
  end
  object Image314: TKorvoImage
    Left = 3000
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 314'
    Border = 2
  end
  object Image315: TKorvoImage
    Left = 3120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 315'
    Border = 2
  end
  object Image316: TKorvoImage
    Left = 3240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 316'
    Border = 2
  end
  object Image317: TKorvoImage
    Left = 3360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 317'
    Border = 2
  end
  object Image318: TKorvoImage
    Left = 3480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 318'
    Border = 2
  end
  object Image319: TKorvoImage
    Left = 3600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 319'
    Border = 2
  end
  object Image320: TKorvoImage
    Left = 3720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 320'
    Border = 2
  end
  object Image321: TKorvoImage
    Left = 0
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 321'
    Border = 2
  end
  object Image322: TKorvoImage
    Left = 120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 322'
    Border = 2
  end
  object Image323: TKorvoImage
    Left = 240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 323'
    Border = 2
  end
  object Image324: TKorvoImage
    Left = 360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 324'
    Border = 2
  end
  object Image325: TKorvoImage
    Left = 480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 325'
    Border = 2
  end
  object Image326: TKorvoImage
    Left = 600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 326'
    Border = 2
  end
  object Image327: TKorvoImage
    Left = 720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 327'
    Border = 2
  end
  object Image328: TKorvoImage
    Left = 840
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 328'
    Border = 2
  end
  object Image329: TKorvoImage
    Left = 960
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 329'
    Border = 2
  end
  object Image330: TKorvoImage
    Left = 1080
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 330'
    Border = 2
  end
  object Image331: TKorvoImage
    Left = 1200
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 331'
    Border = 2
  end
  object Image332: TKorvoImage
    Left = 1320
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 332'
    Border = 2
  end
  object Image333: TKorvoImage
    Left = 1440
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 333'
    Border = 2
  end
  object Image334: TKorvoImage
    Left = 1560
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 334'
    Border = 2
  end
  object Image335: TKorvoImage
    Left = 1680
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 335'
    Border = 2
  end
  object Image336: TKorvoImage
    Left = 1800
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 336'
    Border = 2
  end
  object Image337: TKorvoImage
    Left = 1920
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 337'
    Border = 2
  end
  object Image338: TKorvoImage
    Left = 2040
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 338'
    Border = 2
  end
  object Image339: TKorvoImage
    Left = 2160
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 339'
    Border = 2
  end
  object Image340: TKorvoImage
    Left = 2280
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 340'
    Border = 2
  end
  object Image341: TKorvoImage
    Left = 2400
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 341'
    Border = 2
  end
  object Image342: TKorvoImage
    Left = 2520
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 342'
    Border = 2
  end
  object Image343: TKorvoImage
    Left = 2640
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 343'
    Border = 2
  end
  object Image344: TKorvoImage
    Left = 2760
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 344'
    Border = 2
  end
  object Image345: TKorvoImage
    Left = 2880
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 345'
    Border = 2
  end
  object Image346: TKorvoImage
    Left = 3000
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 346'
    Border = 2
  end
  object Image347: TKorvoImage
    Left = 3120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 347'
    Border = 2
  end
  object Image348: TKorvoImage
    Left = 3240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 348'
    Border = 2
  end
  object Image349: TKorvoImage
    Left = 3360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 349'
    Border = 2
  end
  object Image350: TKorvoImage
    Left = 3480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 350'
    Border = 2
  end
  object Image351: TKorvoImage
    Left = 3600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 351'
    Border = 2
  end
  object Image352: TKorvoImage
    Left = 3720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 352'
    Border = 2
  end
  object Image353: TKorvoImage
    Left = 0
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 353'
    Border = 2
  end
  object Image354: TKorvoImage
    Left = 120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 354'
    Border = 2
  end
  object Image355: TKorvoImage
    Left = 240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 355'
    Border = 2
  end
  object Image356: TKorvoImage
    Left = 360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 356'
    Border = 2
  end
  object Image357: TKorvoImage
    Left = 480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 357'
    Border = 2
  end
  object Image358: TKorvoImage
    Left = 600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 358'
    Border = 2
  end
  object Image359: TKorvoImage
    Left = 720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 359'
    Border = 2
  end
  object Image360: TKorvoImage
    Left = 840
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 360'
    Border = 2
  end
  object Image361: TKorvoImage
    Left = 960
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 361'
    Border = 2
  end
  object Image362: TKorvoImage
    Left = 1080
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 362'
    Border = 2
  end
  object Image363: TKorvoImage
    Left = 1200
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 363'
    Border = 2
  end
  object Image364: TKorvoImage
    Left = 1320
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 364'
    Border = 2
  end
  object Image365: TKorvoImage
    Left = 1440
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 365'
    Border = 2
  end
  object Image366: TKorvoImage
    Left = 1560
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 366'
    Border = 2
  end
  object Image367: TKorvoImage
    Left = 1680
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 367'
    Border = 2
  end
  object Image368: TKorvoImage
    Left = 1800
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 368'
    Border = 2
  end
  object Image369: TKorvoImage
    Left = 1920
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 369'
    Border = 2
  end
  object Image370: TKorvoImage
    Left = 2040
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 370'
    Border = 2
  end
  object Image371: TKorvoImage
    Left = 2160
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 371'
    Border = 2
  end
  object Image372: TKorvoImage
    Left = 2280
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 372'
    Border = 2
  end
  object Image373: TKorvoImage
    Left = 2400
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 373'
    Border = 2
  end
  object Image374: TKorvoImage
    Left = 2520
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 374'
    Border = 2
  end
  object Image375: TKorvoImage
    Left = 2640
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 375'
    Border = 2
  end
  object Image376: TKorvoImage
    Left = 2760
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 376'
    Border = 2
  end
  object Image377: TKorvoImage
    Left = 2880
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 377'
    Border = 2
  end
  object Image378: TKorvoImage
    Left = 3000
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 378'
    Border = 2
  end
  object Image379: TKorvoImage
    Left = 3120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 379'
    Border = 2
  end
  object Image380: TKorvoImage
    Left = 3240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 380'
    Border = 2
  end
  object Image381: TKorvoImage
    Left = 3360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 381'
    Border = 2
  end
  object Image382: TKorvoImage
    Left = 3480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 382'
    Border = 2
  end
  object Image383: TKorvoImage
    Left = 3600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 383'
    Border = 2
  end
  object Image384: TKorvoImage
    Left = 3720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 384'
    Border = 2
  end
  object Image385: TKorvoImage
    Left = 0
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 385'
    Border = 2
  end
  object Image386: TKorvoImage
    Left = 120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 386'
    Border = 2
  end
  object Image387: TKorvoImage
    Left = 240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 387'
    Border = 2
  end
  object Image388: TKorvoImage
    Left = 360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 388'
    Border = 2
  end
  object Image389: TKorvoImage
    Left = 480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 389'
    Border = 2
  end
  object Image390: TKorvoImage
    Left = 600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 390'
    Border = 2
  end
  object Image391: TKorvoImage
    Left = 720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 391'
    Border = 2
  end
  object Image392: TKorvoImage
    Left = 840
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 392'
    Border = 2
  end
  object Image393: TKorvoImage
    Left = 960
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 393'
    Border = 2
  end
  object Image394: TKorvoImage
    Left = 1080
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 394'
    Border = 2
  end
  object Image395: TKorvoImage
    Left = 1200
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 395'
    Border = 2
  end
  object Image396: TKorvoImage
    Left = 1320
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 396'
    Border = 2
  end
  object Image397: TKorvoImage
    Left = 1440
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 397'
    Border = 2
  end
  object Image398: TKorvoImage
    Left = 1560
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 398'
    Border = 2
  end
  object Image399: TKorvoImage
    Left = 1680
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 399'
    Border = 2
  end
  object Image400: TKorvoImage
    Left = 1800
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 400'
    Border = 2
  end
  object Image401: TKorvoImage
    Left = 1920
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 401'
    Border = 2
  end
  object Image402: TKorvoImage
    Left = 2040
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 402'
    Border = 2
  end
  object Image403: TKorvoImage
    Left = 2160
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 403'
    Border = 2
  end
  object Image404: TKorvoImage
    Left = 2280
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 404'
    Border = 2
  end
  object Image405: TKorvoImage
    Left = 2400
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 405'
    Border = 2
  end
  object Image406: TKorvoImage
    Left = 2520
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 406'
    Border = 2
  end
  object Image407: TKorvoImage
    Left = 2640
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 407'
    Border = 2
  end
  object Image408: TKorvoImage
    Left = 2760
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 408'
    Border = 2
  end
  object Image409: TKorvoImage
    Left = 2880
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 409'
    Border = 2
  end
  object Image410: TKorvoImage
    Left = 3000
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 410'
    Border = 2
  end
  object Image411: TKorvoImage
    Left = 3120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 411'
    Border = 2
  end
  object Image412: TKorvoImage
    Left = 3240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 412'
    Border = 2
  end
  object Image413: TKorvoImage
    Left = 3360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 413'
    Border = 2
  end
  object Image414: TKorvoImage
    Left = 3480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 414'
    Border = 2
  end
  object Image415: TKorvoImage
    Left = 3600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 415'
    Border = 2
  end
  object Image416: TKorvoImage
    Left = 3720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 416'
    Border = 2
  end
  object Image417: TKorvoImage
    Left = 0
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 417'
    Border = 2
  end
  object Image418: TKorvoImage
    Left = 120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 418'
    Border = 2
  end
  object Image419: TKorvoImage
    Left = 240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 419'
    Border = 2
  end
  object Image420: TKorvoImage
    Left = 360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 420'
    Border = 2
  end
  object Image421: TKorvoImage
    Left = 480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 421'
    Border = 2
  end
  object Image422: TKorvoImage
    Left = 600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 422'
    Border = 2
  end
  object Image423: TKorvoImage
    Left = 720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 423'
    Border = 2
  end
  object Image424: TKorvoImage
    Left = 840
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 424'
    Border = 2
  end
  object Image425: TKorvoImage
    Left = 960
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 425'
    Border = 2
  end
  object Image426: TKorvoImage
    Left = 1080
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 426'
    Border = 2
  end
  object Image427: TKorvoImage
    Left = 1200
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 427'
    Border = 2
  end
  object Image428: TKorvoImage
    Left = 1320
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 428'
    Border = 2
  end
  object Image429: TKorvoImage
    Left = 1440
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 429'
    Border = 2
  end
  object Image430: TKorvoImage
    Left = 1560
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 430'
    Border = 2
  end
  object Image431: TKorvoImage
    Left = 1680
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 431'
    Border = 2
  end
  object Image432: TKorvoImage
    Left = 1800
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 432'
    Border = 2
  end
  object Image433: TKorvoImage
    Left = 1920
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 433'
    Border = 2
  end
  object Image434: TKorvoImage
    Left = 2040
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 434'
    Border = 2
  end
  object Image435: TKorvoImage
    Left = 2160
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 435'
    Border = 2
  end
  object Image436: TKorvoImage
    Left = 2280
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 436'
    Border = 2
  end
  object Image437: TKorvoImage
    Left = 2400
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 437'
    Border = 2
  end
  object Image438: TKorvoImage
    Left = 2520
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 438'
    Border = 2
  end
  object Image439: TKorvoImage
    Left = 2640
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 439'
    Border = 2
  end
  object Image440: TKorvoImage
    Left = 2760
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 440'
    Border = 2
  end
  object Image441: TKorvoImage
    Left = 2880
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 441'
    Border = 2
  end
  object Image442: TKorvoImage
    Left = 3000
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 442'
    Border = 2
  end
  object Image443: TKorvoImage
    Left = 3120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 443'
    Border = 2
  end
  object Image444: TKorvoImage
    Left = 3240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 444'
    Border = 2
  end
  object Image445: TKorvoImage
    Left = 3360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 445'
    Border = 2
  end
  object Image446: TKorvoImage
    Left = 3480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 446'
    Border = 2
  end
  object Image447: TKorvoImage
    Left = 3600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 447'
    Border = 2
  end
  object Image448: TKorvoImage
    Left = 3720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 448'
    Border = 2
  end
  object Image449: TKorvoImage
    Left = 0
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 449'
    Border = 2
  end
  object Image450: TKorvoImage
    Left = 120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 450'
    Border = 2
  end
  object Image451: TKorvoImage
    Left = 240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 451'
    Border = 2
  end
  object Image452: TKorvoImage
    Left = 360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 452'
    Border = 2
  end
  object Image453: TKorvoImage
    Left = 480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 453'
    Border = 2
  end
  object Image454: TKorvoImage
    Left = 600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 454'
    Border = 2
  end
  object Image455: TKorvoImage
    Left = 720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 455'
    Border = 2
  end
  object Image456: TKorvoImage
    Left = 840
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 456'
    Border = 2
  end
  object Image457: TKorvoImage
    Left = 960
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 457'
    Border = 2
  end
  object Image458: TKorvoImage
    Left = 1080
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 458'
    Border = 2
  end
  object Image459: TKorvoImage
    Left = 1200
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 459'
    Border = 2
  end
  object Image460: TKorvoImage
    Left = 1320
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 460'
    Border = 2
  end
  object Image461: TKorvoImage
    Left = 1440
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 461'
    Border = 2
  end
  object Image462: TKorvoImage
    Left = 1560
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 462'
    Border = 2
  end
  object Image463: TKorvoImage
    Left = 1680
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 463'
    Border = 2
  end
  object Image464: TKorvoImage
    Left = 1800
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 464'
    Border = 2
  end
  object Image465: TKorvoImage
    Left = 1920
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 465'
    Border = 2
  end
  object Image466: TKorvoImage
    Left = 2040
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 466'
    Border = 2
  end
  object Image467: TKorvoImage
    Left = 2160
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 467'
    Border = 2
  end
  object Image468: TKorvoImage
    Left = 2280
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 468'
    Border = 2
  end
  object Image469: TKorvoImage
    Left = 2400
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 469'
    Border = 2
  end
  object Image470: TKorvoImage
    Left = 2520
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 470'
    Border = 2
  end
  object Image471: TKorvoImage
    Left = 2640
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 471'
    Border = 2
  end
  object Image472: TKorvoImage
    Left = 2760
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 472'
    Border = 2
  end
  object Image473: TKorvoImage
    Left = 2880
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 473'
    Border = 2
  end
  object Image474: TKorvoImage
    Left = 3000
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 474'
    Border = 2
  end
  object Image475: TKorvoImage
    Left = 3120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 475'
    Border = 2
  end
  object Image476: TKorvoImage
    Left = 3240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 476'
    Border = 2
  end
  object Image477: TKorvoImage
    Left = 3360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 477'
    Border = 2
  end
  object Image478: TKorvoImage
    Left = 3480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 478'
    Border = 2
  end
  object Image479: TKorvoImage
    Left = 3600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 479'
    Border = 2
  end
  object Image480: TKorvoImage
    Left = 3720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 480'
    Border = 2
  end
  object Image481: TKorvoImage
    Left = 0
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 481'
    Border = 2
  end
  object Image482: TKorvoImage
    Left = 120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 482'
    Border = 2
  end
  object Image483: TKorvoImage
    Left = 240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 483'
    Border = 2
  end
  object Image484: TKorvoImage
    Left = 360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 484'
    Border = 2
  end
  object Image485: TKorvoImage
    Left = 480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 485'
    Border = 2
  end
  object Image486: TKorvoImage
    Left = 600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 486'
    Border = 2
  end
  object Image487: TKorvoImage
    Left = 720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 487'
    Border = 2
  end
  object Image488: TKorvoImage
    Left = 840
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 488'
    Border = 2
  end
  object Image489: TKorvoImage
    Left = 960
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 489'
    Border = 2
  end
  object Image490: TKorvoImage
    Left = 1080
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 490'
    Border = 2
  end
  object Image491: TKorvoImage
    Left = 1200
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 491'
    Border = 2
  end
  object Image492: TKorvoImage
    Left = 1320
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 492'
    Border = 2
  end
  object Image493: TKorvoImage
    Left = 1440
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 493'
    Border = 2
  end
  object Image494: TKorvoImage
    Left = 1560
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 494'
    Border = 2
  end
  object Image495: TKorvoImage
    Left = 1680
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 495'
    Border = 2
  end
  object Image496: TKorvoImage
    Left = 1800
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 496'
    Border = 2
  end
  object Image497: TKorvoImage
    Left = 1920
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 497'
    Border = 2
  end
  object Image498: TKorvoImage
    Left = 2040
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 498'
    Border = 2
  end
  object Image499: TKorvoImage
    Left = 2160
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 499'
    Border = 2
  end
  object Image500: TKorvoImage
    Left = 2280
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 500'
    Border = 2
  end
  object Image501: TKorvoImage
    Left = 2400
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 501'
    Border = 2
  end
  object Image502: TKorvoImage
    Left = 2520
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 502'
    Border = 2
  end
  object Image503: TKorvoImage
    Left = 2640
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 503'
    Border = 2
  end
  object Image504: TKorvoImage
    Left = 2760
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 504'
    Border = 2
  end
  object Image505: TKorvoImage
    Left = 2880
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 505'
    Border = 2
  end
  object Image506: TKorvoImage
    Left = 3000
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 506'
    Border = 2
  end
  object Image507: TKorvoImage
    Left = 3120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 507'
    Border = 2
  end
  object Image508: TKorvoImage
    Left = 3240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 508'
    Border = 2
  end
  object Image509: TKorvoImage
    Left = 3360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 509'
    Border = 2
  end
  object Image510: TKorvoImage
    Left = 3480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 510'
    Border = 2
  end
  object Image511: TKorvoImage
    Left = 3600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 511'
    Border = 2
  end
  object Image512: TKorvoImage
    Left = 3720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 512'
    Border = 2
  end
  object Image513: TKorvoImage
    Left = 0
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 513'
    Border = 2
  end
  object Image514: TKorvoImage
    Left = 120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 514'
    Border = 2
  end
  object Image515: TKorvoImage
    Left = 240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 515'
    Border = 2
  end
  object Image516: TKorvoImage
    Left = 360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 516'
    Border = 2
  end
  object Image517: TKorvoImage
    Left = 480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 517'
    Border = 2
  end
  object Image518: TKorvoImage
    Left = 600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 518'
    Border = 2
  end
  object Image519: TKorvoImage
    Left = 720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 519'
    Border = 2
  end
  object Image520: TKorvoImage
    Left = 840
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 520'
    Border = 2
  end
  object Image521: TKorvoImage
    Left = 960
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 521'
    Border = 2
  end
  object Image522: TKorvoImage
    Left = 1080
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 522'
    Border = 2
  end
  object Image523: TKorvoImage
    Left = 1200
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 523'
    Border = 2
  end
  object Image524: TKorvoImage
    Left = 1320
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 524'
    Border = 2
  end
  object Image525: TKorvoImage
    Left = 1440
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 525'
    Border = 2
  end
  object Image526: TKorvoImage
    Left = 1560
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 526'
    Border = 2
  end
  object Image527: TKorvoImage
    Left = 1680
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 527'
    Border = 2
  end
  object Image528: TKorvoImage
    Left = 1800
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 528'
    Border = 2
  end
  object Image529: TKorvoImage
    Left = 1920
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 529'
    Border = 2
  end
  object Image530: TKorvoImage
    Left = 2040
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 530'
    Border = 2
  end
  object Image531: TKorvoImage
    Left = 2160
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 531'
    Border = 2
  end
  object Image532: TKorvoImage
    Left = 2280
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 532'
    Border = 2
  end
  object Image533: TKorvoImage
    Left = 2400
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 533'
    Border = 2
  end
  object Image534: TKorvoImage
    Left = 2520
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 534'
    Border = 2
  end
  object Image535: TKorvoImage
    Left = 2640
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 535'
    Border = 2
  end
  object Image536: TKorvoImage
    Left = 2760
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 536'
    Border = 2
  end
  object Image537: TKorvoImage
    Left = 2880
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 537'
    Border = 2
  end
  object Image538: TKorvoImage
    Left = 3000
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 538'
    Border = 2
  end
  object Image539: TKorvoImage
    Left = 3120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 539'
    Border = 2
  end
  object Image540: TKorvoImage
    Left = 3240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 540'
    Border = 2
  end
  object Image541: TKorvoImage
    Left = 3360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 541'
    Border = 2
  end
  object Image542: TKorvoImage
    Left = 3480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 542'
    Border = 2
  end
  object Image543: TKorvoImage
    Left = 3600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 543'
    Border = 2
  end
  object Image544: TKorvoImage
    Left = 3720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 544'
    Border = 2
  end
  object Image545: TKorvoImage
    Left = 0
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 545'
    Border = 2
  end
  object Image546: TKorvoImage
    Left = 120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 546'
    Border = 2
  end
  object Image547: TKorvoImage
    Left = 240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 547'
    Border = 2
  end
  object Image548: TKorvoImage
    Left = 360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 548'
    Border = 2
  end
  object Image549: TKorvoImage
    Left = 480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 549'
    Border = 2
  end
  object Image550: TKorvoImage
    Left = 600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 550'
    Border = 2
  end
  object Image551: TKorvoImage
    Left = 720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 551'
    Border = 2
  end
  object Image552: TKorvoImage
    Left = 840
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 552'
    Border = 2
  end
  object Image553: TKorvoImage
    Left = 960
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 553'
    Border = 2
  end
  object Image554: TKorvoImage
    Left = 1080
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 554'
    Border = 2
  end
  object Image555: TKorvoImage
    Left = 1200
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 555'
    Border = 2
  end
  object Image556: TKorvoImage
    Left = 1320
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 556'
    Border = 2
  end
  object Image557: TKorvoImage
    Left = 1440
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 557'
    Border = 2
  end
  object Image558: TKorvoImage
    Left = 1560
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 558'
    Border = 2
  end
  object Image559: TKorvoImage
    Left = 1680
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 559'
    Border = 2
  end
  object Image560: TKorvoImage
    Left = 1800
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 560'
    Border = 2
  end
  object Image561: TKorvoImage
    Left = 1920
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 561'
    Border = 2
  end
  object Image562: TKorvoImage
    Left = 2040
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 562'
    Border = 2
  end
  object Image563: TKorvoImage
    Left = 2160
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 563'
    Border = 2
  end
  object Image564: TKorvoImage
    Left = 2280
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 564'
    Border = 2
  end
  object Image565: TKorvoImage
    Left = 2400
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 565'
    Border = 2
  end
  object Image566: TKorvoImage
    Left = 2520
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 566'
    Border = 2
  end
  object Image567: TKorvoImage
    Left = 2640
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 567'
    Border = 2
  end
  object Image568: TKorvoImage
    Left = 2760
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 568'
    Border = 2
  end
  object Image569: TKorvoImage
    Left = 2880
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 569'
    Border = 2
  end
  object Image570: TKorvoImage
    Left = 3000
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 570'
    Border = 2
  end
  object Image571: TKorvoImage
    Left = 3120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 571'
    Border = 2
  end
  object Image572: TKorvoImage
    Left = 3240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 572'
    Border = 2
  end
  object Image573: TKorvoImage
    Left = 3360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 573'
    Border = 2
  end
  object Image574: TKorvoImage
    Left = 3480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 574'
    Border = 2
  end
  object Image575: TKorvoImage
    Left = 3600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 575'
    Border = 2
  end
  object Image576: TKorvoImage
    Left = 3720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 576'
    Border = 2
  end
  object Image577: TKorvoImage
    Left = 0
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 577'
    Border = 2
  end
  object Image578: TKorvoImage
    Left = 120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 578'
    Border = 2
  end
  object Image579: TKorvoImage
    Left = 240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 579'
    Border = 2
  end
  object Image580: TKorvoImage
    Left = 360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 580'
    Border = 2
  end
  object Image581: TKorvoImage
    Left = 480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 581'
    Border = 2
  end
  object Image582: TKorvoImage
    Left = 600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 582'
    Border = 2
  end
  object Image583: TKorvoImage
    Left = 720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 583'
    Border = 2
  end
  object Image584: TKorvoImage
    Left = 840
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 584'
    Border = 2
  end
  object Image585: TKorvoImage
    Left = 960
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 585'
    Border = 2
  end
  object Image586: TKorvoImage
    Left = 1080
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 586'
    Border = 2
  end
  object Image587: TKorvoImage
    Left = 1200
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 587'
    Border = 2
  end
  object Image588: TKorvoImage
    Left = 1320
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 588'
    Border = 2
  end
  object Image589: TKorvoImage
    Left = 1440
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 589'
    Border = 2
  end
  object Image590: TKorvoImage
    Left = 1560
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 590'
    Border = 2
  end
  object Image591: TKorvoImage
    Left = 1680
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 591'
    Border = 2
  end
  object Image592: TKorvoImage
    Left = 1800
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 592'
    Border = 2
  end
  object Image593: TKorvoImage
    Left = 1920
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 593'
    Border = 2
  end
  object Image594: TKorvoImage
    Left = 2040
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 594'
    Border = 2
  end
  object Image595: TKorvoImage
    Left = 2160
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 595'
    Border = 2
  end
  object Image596: TKorvoImage
    Left = 2280
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 596'
    Border = 2
  end
  object Image597: TKorvoImage
    Left = 2400
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 597'
    Border = 2
  end
  object Image598: TKorvoImage
    Left = 2520
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 598'
    Border = 2
  end
  object Image599: TKorvoImage
    Left = 2640
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 599'
    Border = 2
  end
  object Image600: TKorvoImage
    Left = 2760
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 600'
    Border = 2
  end
  object Image601: TKorvoImage
    Left = 2880
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 601'
    Border = 2
  end
  object Image602: TKorvoImage
    Left = 3000
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 602'
    Border = 2
  end
  object Image603: TKorvoImage
    Left = 3120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 603'
    Border = 2
  end
  object Image604: TKorvoImage
    Left = 3240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 604'
    Border = 2
  end
  object Image605: TKorvoImage
    Left = 3360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 605'
    Border = 2
  end
  object Image606: TKorvoImage
    Left = 3480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 606'
    Border = 2
  end
  object Image607: TKorvoImage
    Left = 3600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 607'
    Border = 2
  end
  object Image608: TKorvoImage
    Left = 3720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 608'
    Border = 2
  end
  object Image609: TKorvoImage
    Left = 0
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 609'
    Border = 2
  end
  object Image610: TKorvoImage
    Left = 120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 610'
    Border = 2
  end
  object Image611: TKorvoImage
    Left = 240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 611'
    Border = 2
  end
  object Image612: TKorvoImage
    Left = 360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 612'
    Border = 2
  end
  object Image613: TKorvoImage
    Left = 480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 613'
    Border = 2
  end
  object Image614: TKorvoImage
    Left = 600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 614'
    Border = 2
  end
  object Image615: TKorvoImage
    Left = 720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 615'
    Border = 2
  end
  object Image616: TKorvoImage
    Left = 840
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 616'
    Border = 2
  end
  object Image617: TKorvoImage
    Left = 960
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 617'
    Border = 2
  end
  object Image618: TKorvoImage
    Left = 1080
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 618'
    Border = 2
  end
  object Image619: TKorvoImage
    Left = 1200
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 619'
    Border = 2
  end
  object Image620: TKorvoImage
    Left = 1320
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 620'
    Border = 2
  end
  object Image621: TKorvoImage
    Left = 1440
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 621'
    Border = 2
  end
  object Image622: TKorvoImage
    Left = 1560
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 622'
    Border = 2
  end
  object Image623: TKorvoImage
    Left = 1680
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 623'
    Border = 2
  end
  object Image624: TKorvoImage
    Left = 1800
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 624'
    Border = 2
  end
  object Image625: TKorvoImage
    Left = 1920
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 625'
    Border = 2
  end
  object Image626: TKorvoImage
    Left = 2040
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 626'
    Border = 2
  end
  object Image627: TKorvoImage
    Left = 2160
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 627'
    Border = 2
  end
  object Image628: TKorvoImage
    Left = 2280
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 628'
    Border = 2
  end
  object Image629: TKorvoImage
    Left = 2400
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 629'
    Border = 2
  end
  object Image630: TKorvoImage
    Left = 2520
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 630'
    Border = 2
  end
  object Image631: TKorvoImage
    Left = 2640
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 631'
    Border = 2
  end
  object Image632: TKorvoImage
    Left = 2760
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 632'
    Border = 2
  end
  object Image633: TKorvoImage
    Left = 2880
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 633'
    Border = 2
  end
  object Image634: TKorvoImage
    Left = 3000
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 634'
    Border = 2
  end
  object Image635: TKorvoImage
    Left = 3120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 635'
    Border = 2
  end
  object Image636: TKorvoImage
    Left = 3240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 636'
    Border = 2
  end
  object Image637: TKorvoImage
    Left = 3360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 637'
    Border = 2
  end
  object Image638: TKorvoImage
    Left = 3480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 638'
    Border = 2
  end
  object Image639: TKorvoImage
    Left = 3600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 639'
    Border = 2
  end
  object Image640: TKorvoImage
    Left = 3720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 640'
    Border = 2
  end
  object Image641: TKorvoImage
    Left = 0
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 641'
    Border = 2
  end
  object Image642: TKorvoImage
    Left = 120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 642'
    Border = 2
  end
  object Image643: TKorvoImage
    Left = 240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 643'
    Border = 2
  end
  object Image644: TKorvoImage
    Left = 360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 644'
    Border = 2
  end
  object Image645: TKorvoImage
    Left = 480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 645'
    Border = 2
  end
  object Image646: TKorvoImage
    Left = 600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 646'
    Border = 2
  end
  object Image647: TKorvoImage
    Left = 720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 647'
    Border = 2
  end
  object Image648: TKorvoImage
    Left = 840
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 648'
    Border = 2
  end
  object Image649: TKorvoImage
    Left = 960
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 649'
    Border = 2
  end
  object Image650: TKorvoImage
    Left = 1080
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 650'
    Border = 2
  end
  object Image651: TKorvoImage
    Left = 1200
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 651'
    Border = 2
  end
  object Image652: TKorvoImage
    Left = 1320
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 652'
    Border = 2
  end
  object Image653: TKorvoImage
    Left = 1440
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 653'
    Border = 2
  end
  object Image654: TKorvoImage
    Left = 1560
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 654'
    Border = 2
  end
  object Image655: TKorvoImage
    Left = 1680
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 655'
    Border = 2
  end
  object Image656: TKorvoImage
    Left = 1800
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 656'
    Border = 2
  end
  object Image657: TKorvoImage
    Left = 1920
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 657'
    Border = 2
  end
  object Image658: TKorvoImage
    Left = 2040
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 658'
    Border = 2
  end
  object Image659: TKorvoImage
    Left = 2160
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 659'
    Border = 2
  end
  object Image660: TKorvoImage
    Left = 2280
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 660'
    Border = 2
  end
  object Image661: TKorvoImage
    Left = 2400
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 661'
    Border = 2
  end
  object Image662: TKorvoImage
    Left = 2520
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 662'
    Border = 2
  end
  object Image663: TKorvoImage
    Left = 2640
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 663'
    Border = 2
  end
  object Image664: TKorvoImage
    Left = 2760
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 664'
    Border = 2
  end
  object Image665: TKorvoImage
    Left = 2880
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 665'
    Border = 2
  end
  object Image666: TKorvoImage
    Left = 3000
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 666'
    Border = 2
  end
  object Image667: TKorvoImage
    Left = 3120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 667'
    Border = 2
  end
  object Image668: TKorvoImage
    Left = 3240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 668'
    Border = 2
  end
  object Image669: TKorvoImage
    Left = 3360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 669'
    Border = 2
  end
  object Image670: TKorvoImage
    Left = 3480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 670'
    Border = 2
  end
  object Image671: TKorvoImage
    Left = 3600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 671'
    Border = 2
  end
  object Image672: TKorvoImage
    Left = 3720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 672'
    Border = 2
  end
  object Image673: TKorvoImage
    Left = 0
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 673'
    Border = 2
  end
  object Image674: TKorvoImage
    Left = 120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 674'
    Border = 2
  end
  object Image675: TKorvoImage
    Left = 240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 675'
    Border = 2
  end
  object Image676: TKorvoImage
    Left = 360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 676'
    Border = 2
  end
  object Image677: TKorvoImage
    Left = 480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 677'
    Border = 2
  end
  object Image678: TKorvoImage
    Left = 600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 678'
    Border = 2
  end
  object Image679: TKorvoImage
    Left = 720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 679'
    Border = 2
  end
  object Image680: TKorvoImage
    Left = 840
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 680'
    Border = 2
  end
  object Image681: TKorvoImage
    Left = 960
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 681'
    Border = 2
  end
  object Image682: TKorvoImage
    Left = 1080
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 682'
    Border = 2
  end
  object Image683: TKorvoImage
    Left = 1200
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 683'
    Border = 2
  end
  object Image684: TKorvoImage
    Left = 1320
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 684'
    Border = 2
  end
  object Image685: TKorvoImage
    Left = 1440
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 685'
    Border = 2
  end
  object Image686: TKorvoImage
    Left = 1560
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 686'
    Border = 2
  end
  object Image687: TKorvoImage
    Left = 1680
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 687'
    Border = 2
  end
  object Image688: TKorvoImage
    Left = 1800
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 688'
    Border = 2
  end
  object Image689: TKorvoImage
    Left = 1920
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 689'
    Border = 2
  end
  object Image690: TKorvoImage
    Left = 2040
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 690'
    Border = 2
  end
  object Image691: TKorvoImage
    Left = 2160
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 691'
    Border = 2
  end
  object Image692: TKorvoImage
    Left = 2280
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 692'
    Border = 2
  end
  object Image693: TKorvoImage
    Left = 2400
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 693'
    Border = 2
  end
  object Image694: TKorvoImage
    Left = 2520
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 694'
    Border = 2
  end
  object Image695: TKorvoImage
    Left = 2640
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 695'
    Border = 2
  end
  object Image696: TKorvoImage
    Left = 2760
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 696'
    Border = 2
  end
  object Image697: TKorvoImage
    Left = 2880
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 697'
    Border = 2
  end
  object Image698: TKorvoImage
    Left = 3000
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 698'
    Border = 2
  end
  object Image699: TKorvoImage
    Left = 3120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 699'
    Border = 2
  end
  object Image700: TKorvoImage
    Left = 3240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 700'
    Border = 2
  end
  object Image701: TKorvoImage
    Left = 3360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 701'
    Border = 2
  end
  object Image702: TKorvoImage
    Left = 3480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 702'
    Border = 2
  end
  object Image703: TKorvoImage
    Left = 3600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 703'
    Border = 2
  end
  object Image704: TKorvoImage
    Left = 3720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 704'
    Border = 2
  end
  object Image705: TKorvoImage
    Left = 0
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 705'
    Border = 2
  end
  object Image706: TKorvoImage
    Left = 120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 706'
    Border = 2
  end
  object Image707: TKorvoImage
    Left = 240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 707'
    Border = 2
  end
  object Image708: TKorvoImage
    Left = 360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 708'
    Border = 2
  end
  object Image709: TKorvoImage
    Left = 480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 709'
    Border = 2
  end
  object Image710: TKorvoImage
    Left = 600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 710'
    Border = 2
  end
  object Image711: TKorvoImage
    Left = 720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 711'
    Border = 2
  end
  object Image712: TKorvoImage
    Left = 840
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 712'
    Border = 2
  end
  object Image713: TKorvoImage
    Left = 960
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 713'
    Border = 2
  end
  object Image714: TKorvoImage
    Left = 1080
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 714'
    Border = 2
  end
  object Image715: TKorvoImage
    Left = 1200
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 715'
    Border = 2
  end
  object Image716: TKorvoImage
    Left = 1320
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 716'
    Border = 2
  end
  object Image717: TKorvoImage
    Left = 1440
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 717'
    Border = 2
  end
  object Image718: TKorvoImage
    Left = 1560
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 718'
    Border = 2
  end
  object Image719: TKorvoImage
    Left = 1680
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 719'
    Border = 2
  end
  object Image720: TKorvoImage
    Left = 1800
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 720'
    Border = 2
  end
  object Image721: TKorvoImage
    Left = 1920
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 721'
    Border = 2
  end
  object Image722: TKorvoImage
    Left = 2040
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 722'
    Border = 2
  end
  object Image723: TKorvoImage
    Left = 2160
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 723'
    Border = 2
  end
  object Image724: TKorvoImage
    Left = 2280
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 724'
    Border = 2
  end
  object Image725: TKorvoImage
    Left = 2400
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 725'
    Border = 2
  end
  object Image726: TKorvoImage
    Left = 2520
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 726'
    Border = 2
  end
  object Image727: TKorvoImage
    Left = 2640
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 727'
    Border = 2
  end
  object Image728: TKorvoImage
    Left = 2760
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 728'
    Border = 2
  end
  object Image729: TKorvoImage
    Left = 2880
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 729'
    Border = 2
  end
  object Image730: TKorvoImage
    Left = 3000
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 730'
    Border = 2
  end
  object Image731: TKorvoImage
    Left = 3120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 731'
    Border = 2
  end
  object Image732: TKorvoImage
    Left = 3240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 732'
    Border = 2
  end
  object Image733: TKorvoImage
    Left = 3360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 733'
    Border = 2
  end
  object Image734: TKorvoImage
    Left = 3480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 734'
    Border = 2
  end
  object Image735: TKorvoImage
    Left = 3600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 735'
    Border = 2
  end
  object Image736: TKorvoImage
    Left = 3720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 736'
    Border = 2
  end
  object Image737: TKorvoImage
    Left = 0
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 737'
    Border = 2
  end
  object Image738: TKorvoImage
    Left = 120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 738'
    Border = 2
  end
  object Image739: TKorvoImage
    Left = 240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 739'
    Border = 2
  end
  object Image740: TKorvoImage
    Left = 360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 740'
    Border = 2
  end
  object Image741: TKorvoImage
    Left = 480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 741'
    Border = 2
  end
  object Image742: TKorvoImage
    Left = 600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 742'
    Border = 2
  end
  object Image743: TKorvoImage
    Left = 720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 743'
    Border = 2
  end
  object Image744: TKorvoImage
    Left = 840
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 744'
    Border = 2
  end
  object Image745: TKorvoImage
    Left = 960
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 745'
    Border = 2
  end
  object Image746: TKorvoImage
    Left = 1080
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 746'
    Border = 2
  end
  object Image747: TKorvoImage
    Left = 1200
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 747'
    Border = 2
  end
  object Image748: TKorvoImage
    Left = 1320
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 748'
    Border = 2
  end
  object Image749: TKorvoImage
    Left = 1440
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 749'
    Border = 2
  end
  object Image750: TKorvoImage
    Left = 1560
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 750'
    Border = 2
  end
  object Image751: TKorvoImage
    Left = 1680
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 751'
    Border = 2
  end
  object Image752: TKorvoImage
    Left = 1800
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 752'
    Border = 2
  end
  object Image753: TKorvoImage
    Left = 1920
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 753'
    Border = 2
  end
  object Image754: TKorvoImage
    Left = 2040
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 754'
    Border = 2
  end
  object Image755: TKorvoImage
    Left = 2160
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 755'
    Border = 2
  end
  object Image756: TKorvoImage
    Left = 2280
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 756'
    Border = 2
  end
  object Image757: TKorvoImage
    Left = 2400
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 757'
    Border = 2
  end
  object Image758: TKorvoImage
    Left = 2520
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 758'
    Border = 2
  end
  object Image759: TKorvoImage
    Left = 2640
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 759'
    Border = 2
  end
  object Image760: TKorvoImage
    Left = 2760
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 760'
    Border = 2
  end
  object Image761: TKorvoImage
    Left = 2880
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 761'
    Border = 2
  end
  object Image762: TKorvoImage
    Left = 3000
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 762'
    Border = 2
  end
  object Image763: TKorvoImage
    Left = 3120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 763'
    Border = 2
  end
  object Image764: TKorvoImage
    Left = 3240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 764'
    Border = 2
  end
  object Image765: TKorvoImage
    Left = 3360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 765'
    Border = 2
  end
  object Image766: TKorvoImage
    Left = 3480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 766'
    Border = 2
  end
  object Image767: TKorvoImage
    Left = 3600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 767'
    Border = 2
  end
  object Image768: TKorvoImage
    Left = 3720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 768'
    Border = 2
  end
  object Image769: TKorvoImage
    Left = 0
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 769'
    Border = 2
  end
  object Image770: TKorvoImage
    Left = 120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 770'
    Border = 2
  end
  object Image771: TKorvoImage
    Left = 240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 771'
    Border = 2
  end
  object Image772: TKorvoImage
    Left = 360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 772'
    Border = 2
  end
  object Image773: TKorvoImage
    Left = 480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 773'
    Border = 2
  end
  object Image774: TKorvoImage
    Left = 600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 774'
    Border = 2
  end
  object Image775: TKorvoImage
    Left = 720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 775'
    Border = 2
  end
  object Image776: TKorvoImage
    Left = 840
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 776'
    Border = 2
  end
  object Image777: TKorvoImage
    Left = 960
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 777'
    Border = 2
  end
  object Image778: TKorvoImage
    Left = 1080
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 778'
    Border = 2
  end
  object Image779: TKorvoImage
    Left = 1200
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 779'
    Border = 2
  end
  object Image780: TKorvoImage
    Left = 1320
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 780'
    Border = 2
  end
  object Image781: TKorvoImage
    Left = 1440
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 781'
    Border = 2
  end
  object Image782: TKorvoImage
    Left = 1560
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 782'
    Border = 2
  end
  object Image783: TKorvoImage
    Left = 1680
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 783'
    Border = 2
  end
  object Image784: TKorvoImage
    Left = 1800
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 784'
    Border = 2
  end
  object Image785: TKorvoImage
    Left = 1920
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 785'
    Border = 2
  end
  object Image786: TKorvoImage
    Left = 2040
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 786'
    Border = 2
  end
  object Image787: TKorvoImage
    Left = 2160
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 787'
    Border = 2
  end
  object Image788: TKorvoImage
    Left = 2280
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 788'
    Border = 2
  end
  object Image789: TKorvoImage
    Left = 2400
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 789'
    Border = 2
  end
  object Image790: TKorvoImage
    Left = 2520
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 790'
    Border = 2
  end
  object Image791: TKorvoImage
    Left = 2640
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 791'
    Border = 2
  end
  object Image792: TKorvoImage
    Left = 2760
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 792'
    Border = 2
  end
  object Image793: TKorvoImage
    Left = 2880
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 793'
    Border = 2
  end
  object Image794: TKorvoImage
    Left = 3000
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 794'
    Border = 2
  end
  object Image795: TKorvoImage
    Left = 3120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 795'
    Border = 2
  end
  object Image796: TKorvoImage
    Left = 3240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 796'
    Border = 2
  end
  object Image797: TKorvoImage
    Left = 3360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 797'
    Border = 2
  end
  object Image798: TKorvoImage
    Left = 3480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 798'
    Border = 2
  end
  object Image799: TKorvoImage
    Left = 3600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 799'
    Border = 2
  end
  object Image800: TKorvoImage
    Left = 3720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 800'
    Border = 2
  end
  object Image801: TKorvoImage
    Left = 0
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 801'
    Border = 2
  end
  object Image802: TKorvoImage
    Left = 120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 802'
    Border = 2
  end
  object Image803: TKorvoImage
    Left = 240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 803'
    Border = 2
  end
  object Image804: TKorvoImage
    Left = 360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 804'
    Border = 2
  end
  object Image805: TKorvoImage
    Left = 480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 805'
    Border = 2
  end
  object Image806: TKorvoImage
    Left = 600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 806'
    Border = 2
  end
  object Image807: TKorvoImage
    Left = 720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 807'
    Border = 2
  end
  object Image808: TKorvoImage
    Left = 840
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 808'
    Border = 2
  end
  object Image809: TKorvoImage
    Left = 960
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 809'
    Border = 2
  end
  object Image810: TKorvoImage
    Left = 1080
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 810'
    Border = 2
  end
  object Image811: TKorvoImage
    Left = 1200
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 811'
    Border = 2
  end
  object Image812: TKorvoImage
    Left = 1320
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 812'
    Border = 2
  end
  object Image813: TKorvoImage
    Left = 1440
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 813'
    Border = 2
  end
  object Image814: TKorvoImage
    Left = 1560
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 814'
    Border = 2
  end
  object Image815: TKorvoImage
    Left = 1680
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 815'
    Border = 2
  end
  object Image816: TKorvoImage
    Left = 1800
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 816'
    Border = 2
  end
  object Image817: TKorvoImage
    Left = 1920
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 817'
    Border = 2
  end
  object Image818: TKorvoImage
    Left = 2040
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 818'
    Border = 2
  end
  object Image819: TKorvoImage
    Left = 2160
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 819'
    Border = 2
  end
  object Image820: TKorvoImage
    Left = 2280
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 820'
    Border = 2
  end
  object Image821: TKorvoImage
    Left = 2400
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 821'
    Border = 2
  end
  object Image822: TKorvoImage
    Left = 2520
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 822'
    Border = 2
  end
  object Image823: TKorvoImage
    Left = 2640
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 823'
    Border = 2
  end
  object Image824: TKorvoImage
    Left = 2760
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 824'
    Border = 2
  end
  object Image825: TKorvoImage
    Left = 2880
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 825'
    Border = 2
  end
  object Image826: TKorvoImage
    Left = 3000
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 826'
    Border = 2
  end
  object Image827: TKorvoImage
    Left = 3120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 827'
    Border = 2
  end
  object Image828: TKorvoImage
    Left = 3240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 828'
    Border = 2
  end
  object Image829: TKorvoImage
    Left = 3360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 829'
    Border = 2
  end
  object Image830: TKorvoImage
    Left = 3480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 830'
    Border = 2
  end
  object Image831: TKorvoImage
    Left = 3600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 831'
    Border = 2
  end
  object Image832: TKorvoImage
    Left = 3720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 832'
    Border = 2
  end
  object Image833: TKorvoImage
    Left = 0
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 833'
    Border = 2
  end
  object Image834: TKorvoImage
    Left = 120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 834'
    Border = 2
  end
  object Image835: TKorvoImage
    Left = 240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 835'
    Border = 2
  end
  object Image836: TKorvoImage
    Left = 360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 836'
    Border = 2
  end
  object Image837: TKorvoImage
    Left = 480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 837'
    Border = 2
  end
  object Image838: TKorvoImage
    Left = 600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 838'
    Border = 2
  end
  object Image839: TKorvoImage
    Left = 720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 839'
    Border = 2
  end
  object Image840: TKorvoImage
    Left = 840
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 840'
    Border = 2
  end
  object Image841: TKorvoImage
    Left = 960
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 841'
    Border = 2
  end
  object Image842: TKorvoImage
    Left = 1080
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 842'
    Border = 2
  end
  object Image843: TKorvoImage
    Left = 1200
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 843'
    Border = 2
  end
  object Image844: TKorvoImage
    Left = 1320
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 844'
    Border = 2
  end
  object Image845: TKorvoImage
    Left = 1440
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 845'
    Border = 2
  end
  object Image846: TKorvoImage
    Left = 1560
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 846'
    Border = 2
  end
  object Image847: TKorvoImage
    Left = 1680
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 847'
    Border = 2
  end
  object Image848: TKorvoImage
    Left = 1800
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 848'
    Border = 2
  end
  object Image849: TKorvoImage
    Left = 1920
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 849'
    Border = 2
  end
  object Image850: TKorvoImage
    Left = 2040
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 850'
    Border = 2
  end
  object Image851: TKorvoImage
    Left = 2160
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 851'
    Border = 2
  end
  object Image852: TKorvoImage
    Left = 2280
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 852'
    Border = 2
  end
  object Image853: TKorvoImage
    Left = 2400
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 853'
    Border = 2
  end
  object Image854: TKorvoImage
    Left = 2520
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 854'
    Border = 2
  end
  object Image855: TKorvoImage
    Left = 2640
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 855'
    Border = 2
  end
  object Image856: TKorvoImage
    Left = 2760
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 856'
    Border = 2
  end
  object Image857: TKorvoImage
    Left = 2880
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 857'
    Border = 2
  end
  object Image858: TKorvoImage
    Left = 3000
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 858'
    Border = 2
  end
  object Image859: TKorvoImage
    Left = 3120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 859'
    Border = 2
  end
  object Image860: TKorvoImage
    Left = 3240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 860'
    Border = 2
  end
  object Image861: TKorvoImage
    Left = 3360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 861'
    Border = 2
  end
  object Image862: TKorvoImage
    Left = 3480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 862'
    Border = 2
  end
  object Image863: TKorvoImage
    Left = 3600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 863'
    Border = 2
  end
  object Image864: TKorvoImage
    Left = 3720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 864'
    Border = 2
  end
  object Image865: TKorvoImage
    Left = 0
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 865'
    Border = 2
  end
  object Image866: TKorvoImage
    Left = 120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 866'
    Border = 2
  end
  object Image867: TKorvoImage
    Left = 240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 867'
    Border = 2
  end
  object Image868: TKorvoImage
    Left = 360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 868'
    Border = 2
  end
  object Image869: TKorvoImage
    Left = 480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 869'
    Border = 2
  end
  object Image870: TKorvoImage
    Left = 600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 870'
    Border = 2
  end
  object Image871: TKorvoImage
    Left = 720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 871'
    Border = 2
  end
  object Image872: TKorvoImage
    Left = 840
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 872'
    Border = 2
  end
  object Image873: TKorvoImage
    Left = 960
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 873'
    Border = 2
  end
  object Image874: TKorvoImage
    Left = 1080
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 874'
    Border = 2
  end
  object Image875: TKorvoImage
    Left = 1200
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 875'
    Border = 2
  end
  object Image876: TKorvoImage
    Left = 1320
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 876'
    Border = 2
  end
  object Image877: TKorvoImage
    Left = 1440
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 877'
    Border = 2
  end
  object Image878: TKorvoImage
    Left = 1560
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 878'
    Border = 2
  end
  object Image879: TKorvoImage
    Left = 1680
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 879'
    Border = 2
  end
  object Image880: TKorvoImage
    Left = 1800
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 880'
    Border = 2
  end
  object Image881: TKorvoImage
    Left = 1920
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 881'
    Border = 2
  end
  object Image882: TKorvoImage
    Left = 2040
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 882'
    Border = 2
  end
  object Image883: TKorvoImage
    Left = 2160
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 883'
    Border = 2
  end
  object Image884: TKorvoImage
    Left = 2280
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 884'
    Border = 2
  end
  object Image885: TKorvoImage
    Left = 2400
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 885'
    Border = 2
  end
  object Image886: TKorvoImage
    Left = 2520
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 886'
    Border = 2
  end
  object Image887: TKorvoImage
    Left = 2640
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 887'
    Border = 2
  end
  object Image888: TKorvoImage
    Left = 2760
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 888'
    Border = 2
  end
  object Image889: TKorvoImage
    Left = 2880
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 889'
    Border = 2
  end
  object Image890: TKorvoImage
    Left = 3000
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 890'
    Border = 2
  end
  object Image891: TKorvoImage
    Left = 3120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 891'
    Border = 2
  end
  object Image892: TKorvoImage
    Left = 3240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 892'
    Border = 2
  end
  object Image893: TKorvoImage
    Left = 3360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 893'
    Border = 2
  end
  object Image894: TKorvoImage
    Left = 3480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 894'
    Border = 2
  end
  object Image895: TKorvoImage
    Left = 3600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 895'
    Border = 2
  end
  object Image896: TKorvoImage
    Left = 3720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 896'
    Border = 2
  end
  object Image897: TKorvoImage
    Left = 0
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 897'
    Border = 2
  end
  object Image898: TKorvoImage
    Left = 120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 898'
    Border = 2
  end
  object Image899: TKorvoImage
    Left = 240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 899'
    Border = 2
  end
  object Image900: TKorvoImage
    Left = 360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 900'
    Border = 2
  end
  object Image901: TKorvoImage
    Left = 480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 901'
    Border = 2
  end
  object Image902: TKorvoImage
    Left = 600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 902'
    Border = 2
  end
  object Image903: TKorvoImage
    Left = 720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 903'
    Border = 2
  end
  object Image904: TKorvoImage
    Left = 840
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 904'
    Border = 2
  end
  object Image905: TKorvoImage
    Left = 960
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 905'
    Border = 2
  end
  object Image906: TKorvoImage
    Left = 1080
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 906'
    Border = 2
  end
  object Image907: TKorvoImage
    Left = 1200
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 907'
    Border = 2
  end
  object Image908: TKorvoImage
    Left = 1320
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 908'
    Border = 2
  end
  object Image909: TKorvoImage
    Left = 1440
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 909'
    Border = 2
  end
  object Image910: TKorvoImage
    Left = 1560
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 910'
    Border = 2
  end
  object Image911: TKorvoImage
    Left = 1680
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 911'
    Border = 2
  end
  object Image912: TKorvoImage
    Left = 1800
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 912'
    Border = 2
  end
  object Image913: TKorvoImage
    Left = 1920
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 913'
    Border = 2
  end
  object Image914: TKorvoImage
    Left = 2040
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 914'
    Border = 2
  end
  object Image915: TKorvoImage
    Left = 2160
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 915'
    Border = 2
  end
  object Image916: TKorvoImage
    Left = 2280
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 916'
    Border = 2
  end
  object Image917: TKorvoImage
    Left = 2400
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 917'
    Border = 2
  end
  object Image918: TKorvoImage
    Left = 2520
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 918'
    Border = 2
  end
  object Image919: TKorvoImage
    Left = 2640
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 919'
    Border = 2
  end
  object Image920: TKorvoImage
    Left = 2760
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 920'
    Border = 2
  end
  object Image921: TKorvoImage
    Left = 2880
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 921'
    Border = 2
  end
  object Image922: TKorvoImage
    Left = 3000
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 922'
    Border = 2
  end
  object Image923: TKorvoImage
    Left = 3120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 923'
    Border = 2
  end
  object Image924: TKorvoImage
    Left = 3240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 924'
    Border = 2
  end
  object Image925: TKorvoImage
    Left = 3360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 925'
    Border = 2
  end
  object Image926: TKorvoImage
    Left = 3480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 926'
    Border = 2
  end
  object Image927: TKorvoImage
    Left = 3600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 927'
    Border = 2
  end
  object Image928: TKorvoImage
    Left = 3720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 928'
    Border = 2
  end
  object Image929: TKorvoImage
    Left = 0
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 929'
    Border = 2
  end
  object Image930: TKorvoImage
    Left = 120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 930'
    Border = 2
  end
  object Image931: TKorvoImage
    Left = 240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 931'
    Border = 2
  end
  object Image932: TKorvoImage
    Left = 360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 932'
    Border = 2
  end
  object Image933: TKorvoImage
    Left = 480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 933'
    Border = 2
  end
  object Image934: TKorvoImage
    Left = 600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 934'
    Border = 2
  end
  object Image935: TKorvoImage
    Left = 720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 935'
    Border = 2
  end
  object Image936: TKorvoImage
    Left = 840
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 936'
    Border = 2
  end
  object Image937: TKorvoImage
    Left = 960
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 937'
    Border = 2
  end
  object Image938: TKorvoImage
    Left = 1080
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 938'
    Border = 2
  end
  object Image939: TKorvoImage
    Left = 1200
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 939'
    Border = 2
  end
  object Image940: TKorvoImage
    Left = 1320
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 940'
    Border = 2
  end
  object Image941: TKorvoImage
    Left = 1440
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 941'
    Border = 2
  end
  object Image942: TKorvoImage
    Left = 1560
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 942'
    Border = 2
  end
  object Image943: TKorvoImage
    Left = 1680
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 943'
    Border = 2
  end
  object Image944: TKorvoImage
    Left = 1800
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 944'
    Border = 2
  end
  object Image945: TKorvoImage
    Left = 1920
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 945'
    Border = 2
  end
  object Image946: TKorvoImage
    Left = 2040
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 946'
    Border = 2
  end
  object Image947: TKorvoImage
    Left = 2160
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 947'
    Border = 2
  end
  object Image948: TKorvoImage
    Left = 2280
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 948'
    Border = 2
  end
  object Image949: TKorvoImage
    Left = 2400
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 949'
    Border = 2
  end
  object Image950: TKorvoImage
    Left = 2520
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 950'
    Border = 2
  end
  object Image951: TKorvoImage
    Left = 2640
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 951'
    Border = 2
  end
  object Image952: TKorvoImage
    Left = 2760
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 952'
    Border = 2
  end
  object Image953: TKorvoImage
    Left = 2880
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 953'
    Border = 2
  end
  object Image954: TKorvoImage
    Left = 3000
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 954'
    Border = 2
  end
  object Image955: TKorvoImage
    Left = 3120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 955'
    Border = 2
  end
  object Image956: TKorvoImage
    Left = 3240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 956'
    Border = 2
  end
  object Image957: TKorvoImage
    Left = 3360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 957'
    Border = 2
  end
  object Image958: TKorvoImage
    Left = 3480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 958'
    Border = 2
  end
  object Image959: TKorvoImage
    Left = 3600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 959'
    Border = 2
  end
  object Image960: TKorvoImage
    Left = 3720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 960'
    Border = 2
  end
  object Image961: TKorvoImage
    Left = 0
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 961'
    Border = 2
  end
  object Image962: TKorvoImage
    Left = 120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 962'
    Border = 2
  end
  object Image963: TKorvoImage
    Left = 240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 963'
    Border = 2
  end
  object Image964: TKorvoImage
    Left = 360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 964'
    Border = 2
  end
  object Image965: TKorvoImage
    Left = 480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 965'
    Border = 2
  end
  object Image966: TKorvoImage
    Left = 600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 966'
    Border = 2
  end
  object Image967: TKorvoImage
    Left = 720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 967'
    Border = 2
  end
  object Image968: TKorvoImage
    Left = 840
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 968'
    Border = 2
  end
  object Image969: TKorvoImage
    Left = 960
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 969'
    Border = 2
  end
  object Image970: TKorvoImage
    Left = 1080
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 970'
    Border = 2
  end
  object Image971: TKorvoImage
    Left = 1200
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 971'
    Border = 2
  end
  object Image972: TKorvoImage
    Left = 1320
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 972'
    Border = 2
  end
  object Image973: TKorvoImage
    Left = 1440
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 973'
    Border = 2
  end
  object Image974: TKorvoImage
    Left = 1560
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 974'
    Border = 2
  end
  object Image975: TKorvoImage
    Left = 1680
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 975'
    Border = 2
  end
  object Image976: TKorvoImage
    Left = 1800
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 976'
    Border = 2
  end
  object Image977: TKorvoImage
    Left = 1920
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 977'
    Border = 2
  end
  object Image978: TKorvoImage
    Left = 2040
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 978'
    Border = 2
  end
  object Image979: TKorvoImage
    Left = 2160
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 979'
    Border = 2
  end
  object Image980: TKorvoImage
    Left = 2280
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 980'
    Border = 2
  end
  object Image981: TKorvoImage
    Left = 2400
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 981'
    Border = 2
  end
  object Image982: TKorvoImage
    Left = 2520
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 982'
    Border = 2
  end
  object Image983: TKorvoImage
    Left = 2640
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 983'
    Border = 2
  end
  object Image984: TKorvoImage
    Left = 2760
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 984'
    Border = 2
  end
  object Image985: TKorvoImage
    Left = 2880
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 985'
    Border = 2
  end
  object Image986: TKorvoImage
    Left = 3000
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 986'
    Border = 2
  end
  object Image987: TKorvoImage
    Left = 3120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 987'
    Border = 2
  end
  object Image988: TKorvoImage
    Left = 3240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 988'
    Border = 2
  end
  object Image989: TKorvoImage
    Left = 3360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 989'
    Border = 2
  end
  object Image990: TKorvoImage
    Left = 3480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 990'
    Border = 2
  end
  object Image991: TKorvoImage
    Left = 3600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 991'
    Border = 2
  end
  object Image992: TKorvoImage
    Left = 3720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 992'
    Border = 2
  end
  object Image993: TKorvoImage
    Left = 0
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 993'
    Border = 2
  end
  object Image994: TKorvoImage
    Left = 120
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 994'
    Border = 2
  end
  object Image995: TKorvoImage
    Left = 240
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 995'
    Border = 2
  end
  object Image996: TKorvoImage
    Left = 360
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 996'
    Border = 2
  end
  object Image997: TKorvoImage
    Left = 480
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 997'
    Border = 2
  end
  object Image998: TKorvoImage
    Left = 600
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 998'
    Border = 2
  end
  object Image999: TKorvoImage
    Left = 720
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 999'
    Border = 2
  end
  object Image1000: TKorvoImage
    Left = 840
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 1000'
    Border = 2
  end
end
