object BenchForm: TForm
  ClientWidth = 1200
  ClientHeight = 300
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
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 11'
    Border = 2
  end
  object Image12: TKorvoImage
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 12'
    Border = 2
  end
  object Image13: TKorvoImage
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 13'
    Border = 2
  end
  object Image14: TKorvoImage
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 14'
    Border = 2
  end
  object Image15: TKorvoImage
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 15'
    Border = 2
  end
  object Image16: TKorvoImage
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 16'
    Border = 2
  end
  object Image17: TKorvoImage
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 17'
    Border = 2
  end
  object Image18: TKorvoImage
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 18'
    Border = 2
  end
  object Image19: TKorvoImage
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 19'
    Border = 2
  end
  object Image20: TKorvoImage
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 20'
    Border = 2
  end
  object Image21: TKorvoImage
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 21'
    Border = 2
  end
  object Image22: TKorvoImage
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 22'
    Border = 2
  end
  object Image23: TKorvoImage
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 23'
    Border = 2
  end
  object Image24: TKorvoImage
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 24'
    Border = 2
  end
  object Image25: TKorvoImage
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 25'
    Border = 2
  end
  object Image26: TKorvoImage
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 26'
    Border = 2
  end
  object Image27: TKorvoImage
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 27'
    Border = 2
  end
  object Image28: TKorvoImage
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 28'
    Border = 2
  end
  object Image29: TKorvoImage
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 29'
    Border = 2
  end
  object Image30: TKorvoImage
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 30'
    Border = 2
  end
  object Image31: TKorvoImage
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 31'
    Border = 2
  end
  object Image32: TKorvoImage
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 32'
    Border = 2
  end
  object Image33: TKorvoImage
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 33'
    Border = 2
  end
  object Image34: TKorvoImage
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 34'
    Border = 2
  end
  object Image35: TKorvoImage
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 35'
    Border = 2
  end
  object Image36: TKorvoImage
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 36'
    Border = 2
  end
  object Image37: TKorvoImage
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 37'
    Border = 2
  end
  object Image38: TKorvoImage
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 38'
    Border = 2
  end
  object Image39: TKorvoImage
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 39'
    Border = 2
  end
  object Image40: TKorvoImage
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 40'
    Border = 2
  end
  object Image41: TKorvoImage
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 41'
    Border = 2
  end
  object Image42: TKorvoImage
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 42'
    Border = 2
  end
  object Image43: TKorvoImage
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 43'
    Border = 2
  end
  object Image44: TKorvoImage
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 44'
    Border = 2
  end
  object Image45: TKorvoImage
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 45'
    Border = 2
  end
  object Image46: TKorvoImage
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 46'
    Border = 2
  end
  object Image47: TKorvoImage
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 47'
    Border = 2
  end
  object Image48: TKorvoImage
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 48'
    Border = 2
  end
  object Image49: TKorvoImage
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 49'
    Border = 2
  end
  object Image50: TKorvoImage
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 50'
    Border = 2
  end
  object Image51: TKorvoImage
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 51'
    Border = 2
  end
  object Image52: TKorvoImage
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 52'
    Border = 2
  end
  object Image53: TKorvoImage
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 53'
    Border = 2
  end
  object Image54: TKorvoImage
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 54'
    Border = 2
  end
  object Image55: TKorvoImage
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 55'
    Border = 2
  end
  object Image56: TKorvoImage
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 56'
    Border = 2
  end
  object Image57: TKorvoImage
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 57'
    Border = 2
  end
  object Image58: TKorvoImage
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 58'
    Border = 2
  end
  object Image59: TKorvoImage
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 59'
    Border = 2
  end
  object Image60: TKorvoImage
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 60'
    Border = 2
  end
  object Image61: TKorvoImage
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 61'
    Border = 2
  end
  object Image62: TKorvoImage
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 62'
    Border = 2
  end
  object Image63: TKorvoImage
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 63'
    Border = 2
  end
  object Image64: TKorvoImage
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 64'
    Border = 2
  end
  object Image65: TKorvoImage
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 65'
    Border = 2
  end
  object Image66: TKorvoImage
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 66'
    Border = 2
  end
  object Image67: TKorvoImage
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 67'
    Border = 2
  end
  object Image68: TKorvoImage
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 68'
    Border = 2
  end
  object Image69: TKorvoImage
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 69'
    Border = 2
  end
  object Image70: TKorvoImage
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 70'
    Border = 2
  end
  object Image71: TKorvoImage
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 71'
    Border = 2
  end
  object Image72: TKorvoImage
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 72'
    Border = 2
  end
  object Image73: TKorvoImage
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 73'
    Border = 2
  end
  object Image74: TKorvoImage
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 74'
    Border = 2
  end
  object Image75: TKorvoImage
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 75'
    Border = 2
  end
  object Image76: TKorvoImage
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 76'
    Border = 2
  end
  object Image77: TKorvoImage
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 77'
    Border = 2
  end
  object Image78: TKorvoImage
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 78'
    Border = 2
  end
  object Image79: TKorvoImage
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 79'
    Border = 2
  end
  object Image80: TKorvoImage
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 80'
    Border = 2
  end
  object Image81: TKorvoImage
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 81'
    Border = 2
  end
  object Image82: TKorvoImage
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 82'
    Border = 2
  end
  object Image83: TKorvoImage
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 83'
    Border = 2
  end
  object Image84: TKorvoImage
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 84'
    Border = 2
  end
  object Image85: TKorvoImage
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 85'
    Border = 2
  end
  object Image86: TKorvoImage
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 86'
    Border = 2
  end
  object Image87: TKorvoImage
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 87'
    Border = 2
  end
  object Image88: TKorvoImage
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 88'
    Border = 2
  end
  object Image89: TKorvoImage
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 89'
    Border = 2
  end
  object Image90: TKorvoImage
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 90'
    Border = 2
  end
  object Image91: TKorvoImage
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 91'
    Border = 2
  end
  object Image92: TKorvoImage
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 92'
    Border = 2
  end
  object Image93: TKorvoImage
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 93'
    Border = 2
  end
  object Image94: TKorvoImage
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 94'
    Border = 2
  end
  object Image95: TKorvoImage
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 95'
    Border = 2
  end
  object Image96: TKorvoImage
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 96'
    Border = 2
  end
  object Image97: TKorvoImage
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 97'
    Border = 2
  end
  object Image98: TKorvoImage
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 98'
    Border = 2
  end
  object Image99: TKorvoImage
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 99'
    Border = 2
  end
  object Image100: TKorvoImage
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 100'
    Border = 2
  end
end
