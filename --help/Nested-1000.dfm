object BenchForm: TForm
  ClientWidth = 2660
  ClientHeight = 1500
  object Generator: TKorvoHtmlGenerator
  end
  object Block1: TKorvoPanel
    Left = 0
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner1: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label1: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 1'
      end
      object Label2: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 2'
      end
      object Label3: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 3'
      end
      object Label4: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 4'
      end
    end
    object Repeater1: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label5: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 5'
      end
      object Label6: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 6'
      end
      object Label7: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 7'
      end
    end
  end
  object Block2: TKorvoPanel
    Left = 266
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner2: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label8: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 8'
      end
      object Label9: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 9'
      end
      object Label10: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 10'
      end
      object Label11: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 11'
      end
    end
    object Repeater2: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label12: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 12'
      end
      object Label13: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 13'
      end
      object Label14: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 14'
      end
    end
  end
  object Block3: TKorvoPanel
    Left = 532
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner3: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label15: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 15'
      end
      object Label16: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 16'
      end
      object Label17: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 17'
      end
      object Label18: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 18'
      end
    end
    object Repeater3: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label19: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 19'
      end
      object Label20: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 20'
      end
      object Label21: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 21'
      end
    end
  end
  object Block4: TKorvoPanel
    Left = 798
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner4: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label22: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 22'
      end
      object Label23: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 23'
      end
      object Label24: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 24'
      end
      object Label25: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 25'
      end
    end
    object Repeater4: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label26: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 26'
      end
      object Label27: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 27'
      end
      object Label28: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 28'
      end
    end
  end
  object Block5: TKorvoPanel
    Left = 1064
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner5: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label29: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 29'
      end
      object Label30: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 30'
      end
      object Label31: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 31'
      end
      object Label32: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 32'
      end
    end
    object Repeater5: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label33: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 33'
      end
      object Label34: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 34'
      end
      object Label35: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 35'
      end
    end
  end
  object Block6: TKorvoPanel
    Left = 1330
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner6: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label36: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 36'
      end
      object Label37: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 37'
      end
      object Label38: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 38'
      end
      object Label39: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 39'
      end
    end
    object Repeater6: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label40: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 40'
      end
      object Label41: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 41'
      end
      object Label42: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 42'
      end
    end
  end
  object Block7: TKorvoPanel
    Left = 1596
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner7: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label43: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 43'
      end
      object Label44: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 44'
      end
      object Label45: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 45'
      end
      object Label46: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 46'
      end
    end
    object Repeater7: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label47: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 47'
      end
      object Label48: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 48'
      end
      object Label49: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 49'
      end
    end
  end
  object Block8: TKorvoPanel
    Left = 1862
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner8: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label50: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 50'
      end
      object Label51: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 51'
      end
      object Label52: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 52'
      end
      object Label53: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 53'
      end
    end
    object Repeater8: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label54: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 54'
      end
      object Label55: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 55'
      end
      object Label56: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 56'
      end
    end
  end
  object Block9: TKorvoPanel
    Left = 2128
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner9: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label57: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 57'
      end
      object Label58: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 58'
      end
      object Label59: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 59'
      end
      object Label60: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 60'
      end
    end
    object Repeater9: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label61: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 61'
      end
      object Label62: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 62'
      end
      object Label63: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 63'
      end
    end
  end
  object Block10: TKorvoPanel
    Left = 2394
    Top = 0
    Width = 256
    Height = 140
    AutoSize = False
    object Inner10: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label64: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 64'
      end
      object Label65: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 65'
      end
      object Label66: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 66'
      end
      object Label67: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 67'
      end
    end
    object Repeater10: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label68: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 68'
      end
      object Label69: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 69'
      end
      object Label70: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 70'
      end
    end
  end
  object Block11: TKorvoPanel
    Left = 0
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner11: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label71: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 71'
      end
      object Label72: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 72'
      end
      object Label73: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 73'
      end
      object Label74: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 74'
      end
    end
    object Repeater11: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label75: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 75'
      end
      object Label76: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 76'
      end
      object Label77: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 77'
      end
    end
  end
  object Block12: TKorvoPanel
    Left = 266
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner12: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label78: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 78'
      end
      object Label79: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 79'
      end
      object Label80: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 80'
      end
      object Label81: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 81'
      end
    end
    object Repeater12: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label82: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 82'
      end
      object Label83: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 83'
      end
      object Label84: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 84'
      end
    end
  end
  object Block13: TKorvoPanel
    Left = 532
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner13: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label85: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 85'
      end
      object Label86: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 86'
      end
      object Label87: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 87'
      end
      object Label88: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 88'
      end
    end
    object Repeater13: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label89: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 89'
      end
      object Label90: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 90'
      end
      object Label91: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 91'
      end
    end
  end
  object Block14: TKorvoPanel
    Left = 798
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner14: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label92: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 92'
      end
      object Label93: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 93'
      end
      object Label94: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 94'
      end
      object Label95: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 95'
      end
    end
    object Repeater14: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label96: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 96'
      end
      object Label97: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 97'
      end
      object Label98: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 98'
      end
    end
  end
  object Block15: TKorvoPanel
    Left = 1064
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner15: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label99: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 99'
      end
      object Label100: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 100'
      end
      object Label101: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 101'
      end
      object Label102: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 102'
      end
    end
    object Repeater15: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label103: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 103'
      end
      object Label104: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 104'
      end
      object Label105: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 105'
      end
    end
  end
  object Block16: TKorvoPanel
    Left = 1330
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner16: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label106: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 106'
      end
      object Label107: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 107'
      end
      object Label108: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 108'
      end
      object Label109: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 109'
      end
    end
    object Repeater16: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label110: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 110'
      end
      object Label111: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 111'
      end
      object Label112: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 112'
      end
    end
  end
  object Block17: TKorvoPanel
    Left = 1596
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner17: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label113: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 113'
      end
      object Label114: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 114'
      end
      object Label115: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 115'
      end
      object Label116: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 116'
      end
    end
    object Repeater17: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label117: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 117'
      end
      object Label118: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 118'
      end
      object Label119: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 119'
      end
    end
  end
  object Block18: TKorvoPanel
    Left = 1862
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner18: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label120: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 120'
      end
      object Label121: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 121'
      end
      object Label122: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 122'
      end
      object Label123: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 123'
      end
    end
    object Repeater18: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label124: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 124'
      end
      object Label125: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 125'
      end
      object Label126: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 126'
      end
    end
  end
  object Block19: TKorvoPanel
    Left = 2128
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner19: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label127: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 127'
      end
      object Label128: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 128'
      end
      object Label129: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 129'
      end
      object Label130: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 130'
      end
    end
    object Repeater19: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label131: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 131'
      end
      object Label132: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 132'
      end
      object Label133: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 133'
      end
    end
  end
  object Block20: TKorvoPanel
    Left = 2394
    Top = 150
    Width = 256
    Height = 140
    AutoSize = False
    object Inner20: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label134: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 134'
      end
      object Label135: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 135'
      end
      object Label136: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 136'
      end
      object Label137: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 137'
      end
    end
    object Repeater20: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label138: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 138'
      end
      object Label139: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 139'
      end
      object Label140: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 140'
      end
    end
  end
  object Block21: TKorvoPanel
    Left = 0
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner21: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label141: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 141'
      end
      object Label142: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 142'
      end
      object Label143: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 143'
      end
      object Label144: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 144'
      end
    end
    object Repeater21: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label145: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 145'
      end
      object Label146: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 146'
      end
      object Label147: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 147'
      end
    end
  end
  object Block22: TKorvoPanel
    Left = 266
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner22: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label148: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 148'
      end
      object Label149: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 149'
      end
      object Label150: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 150'
      end
      object Label151: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 151'
      end
    end
    object Repeater22: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label152: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 152'
      end
      object Label153: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 153'
      end
      object Label154: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 154'
      end
    end
  end
  object Block23: TKorvoPanel
    Left = 532
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner23: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label155: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 155'
      end
      object Label156: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 156'
      end
      object Label157: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 157'
      end
      object Label158: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 158'
      end
    end
    object Repeater23: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label159: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 159'
      end
      object Label160: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 160'
      end
      object Label161: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 161'
      end
    end
  end
  object Block24: TKorvoPanel
    Left = 798
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner24: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label162: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 162'
      end
      object Label163: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 163'
      end
      object Label164: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 164'
      end
      object Label165: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 165'
      end
    end
    object Repeater24: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label166: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 166'
      end
      object Label167: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 167'
      end
      object Label168: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 168'
      end
    end
  end
  object Block25: TKorvoPanel
    Left = 1064
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner25: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label169: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 169'
      end
      object Label170: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 170'
      end
      object Label171: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 171'
      end
      object Label172: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 172'
      end
    end
    object Repeater25: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label173: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 173'
      end
      object Label174: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 174'
      end
      object Label175: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 175'
      end
    end
  end
  object Block26: TKorvoPanel
    Left = 1330
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner26: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label176: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 176'
      end
      object Label177: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 177'
      end
      object Label178: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 178'
      end
      object Label179: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 179'
      end
    end
    object Repeater26: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label180: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 180'
      end
      object Label181: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 181'
      end
      object Label182: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 182'
      end
    end
  end
  object Block27: TKorvoPanel
    Left = 1596
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner27: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label183: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 183'
      end
      object Label184: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 184'
      end
      object Label185: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 185'
      end
      object Label186: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 186'
      end
    end
    object Repeater27: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label187: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 187'
      end
      object Label188: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 188'
      end
      object Label189: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 189'
      end
    end
  end
  object Block28: TKorvoPanel
    Left = 1862
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner28: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label190: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 190'
      end
      object Label191: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 191'
      end
      object Label192: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 192'
      end
      object Label193: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 193'
      end
    end
    object Repeater28: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label194: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 194'
      end
      object Label195: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 195'
      end
      object Label196: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 196'
      end
    end
  end
  object Block29: TKorvoPanel
    Left = 2128
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner29: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label197: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 197'
      end
      object Label198: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 198'
      end
      object Label199: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 199'
      end
      object Label200: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 200'
      end
    end
    object Repeater29: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label201: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 201'
      end
      object Label202: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 202'
      end
      object Label203: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 203'
      end
    end
  end
  object Block30: TKorvoPanel
    Left = 2394
    Top = 300
    Width = 256
    Height = 140
    AutoSize = False
    object Inner30: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label204: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 204'
      end
      object Label205: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 205'
      end
      object Label206: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 206'
      end
      object Label207: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 207'
      end
    end
    object Repeater30: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label208: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 208'
      end
      object Label209: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 209'
      end
      object Label210: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 210'
      end
    end
  end
  object Block31: TKorvoPanel
    Left = 0
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner31: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label211: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 211'
      end
      object Label212: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 212'
      end
      object Label213: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 213'
      end
      object Label214: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 214'
      end
    end
    object Repeater31: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label215: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 215'
      end
      object Label216: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 216'
      end
      object Label217: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 217'
      end
    end
  end
  object Block32: TKorvoPanel
    Left = 266
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner32: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label218: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 218'
      end
      object Label219: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 219'
      end
      object Label220: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 220'
      end
      object Label221: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 221'
      end
    end
    object Repeater32: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label222: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 222'
      end
      object Label223: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 223'
      end
      object Label224: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 224'
      end
    end
  end
  object Block33: TKorvoPanel
    Left = 532
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner33: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label225: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 225'
      end
      object Label226: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 226'
      end
      object Label227: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 227'
      end
      object Label228: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 228'
      end
    end
    object Repeater33: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label229: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 229'
      end
      object Label230: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 230'
      end
      object Label231: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 231'
      end
    end
  end
  object Block34: TKorvoPanel
    Left = 798
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner34: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label232: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 232'
      end
      object Label233: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 233'
      end
      object Label234: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 234'
      end
      object Label235: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 235'
      end
    end
    object Repeater34: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label236: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 236'
      end
      object Label237: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 237'
      end
      object Label238: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 238'
      end
    end
  end
  object Block35: TKorvoPanel
    Left = 1064
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner35: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label239: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 239'
      end
      object Label240: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 240'
      end
      object Label241: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 241'
      end
      object Label242: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 242'
      end
    end
    object Repeater35: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label243: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 243'
      end
      object Label244: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 244'
      end
      object Label245: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 245'
      end
    end
  end
  object Block36: TKorvoPanel
    Left = 1330
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner36: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label246: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 246'
      end
      object Label247: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 247'
      end
      object Label248: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 248'
      end
      object Label249: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 249'
      end
    end
    object Repeater36: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label250: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 250'
      end
      object Label251: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 251'
      end
      object Label252: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 252'
      end
    end
  end
  object Block37: TKorvoPanel
    Left = 1596
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner37: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label253: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 253'
      end
      object Label254: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 254'
      end
      object Label255: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 255'
      end
      object Label256: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 256'
      end
    end
    object Repeater37: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label257: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 257'
      end
      object Label258: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 258'
      end
      object Label259: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 259'
      end
    end
  end
  object Block38: TKorvoPanel
    Left = 1862
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner38: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label260: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 260'
      end
      object Label261: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 261'
      end
      object Label262: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 262'
      end
      object Label263: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 263'
      end
    end
    object Repeater38: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label264: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 264'
      end
      object Label265: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 265'
      end
      object Label266: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 266'
      end
    end
  end
  object Block39: TKorvoPanel
    Left = 2128
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner39: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label267: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 267'
      end
      object Label268: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 268'
      end
      object Label269: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 269'
      end
      object Label270: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 270'
      end
    end
    object Repeater39: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label271: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 271'
      end
      object Label272: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 272'
      end
      object Label273: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 273'
      end
    end
  end
  object Block40: TKorvoPanel
    Left = 2394
    Top = 450
    Width = 256
    Height = 140
    AutoSize = False
    object Inner40: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label274: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 274'
      end
      object Label275: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 275'
      end
      object Label276: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 276'
      end
      object Label277: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 277'
      end
    end
    object Repeater40: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label278: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 278'
      end
      object Label279: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 279'
      end
      object Label280: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 280'
      end
    end
  end
  object Block41: TKorvoPanel
    Left = 0
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner41: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label281: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 281'
      end
      object Label282: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 282'
      end
      object Label283: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 283'
      end
      object Label284: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 284'
      end
    end
    object Repeater41: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label285: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 285'
      end
      object Label286: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 286'
      end
      object Label287: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 287'
      end
    end
  end
  object Block42: TKorvoPanel
    Left = 266
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner42: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label288: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 288'
      end
      object Label289: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 289'
      end
      object Label290: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 290'
      end
      object Label291: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 291'
      end
    end
    object Repeater42: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label292: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 292'
      end
      object Label293: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 293'
      end
      object Label294: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 294'
      end
    end
  end
  object Block43: TKorvoPanel
    Left = 532
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner43: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label295: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 295'
      end
      object Label296: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 296'
      end
      object Label297: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 297'
      end
      object Label298: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 298'
      end
    end
    object Repeater43: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label299: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 299'
      end
      object Label300: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 300'
      end
      object Label301: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 301'
      end
    end
  end
  object Block44: TKorvoPanel
    Left = 798
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner44: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label302: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 302'
      end
      object Label303: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 303'
      end
      object Label304: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 304'
      end
      object Label305: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 305'
      end
    end
    object Repeater44: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label306: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 306'
      end
      object Label307: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 307'
      end
      object Label308: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 308'
      end
    end
  end
  object Block45: TKorvoPanel
    Left = 1064
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner45: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label309: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 309'
      end
      object Label310: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 310'
      end
      object Label311: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 311'
      end
      object Label312: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 312'
      end
    end
    object Repeater45: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label313: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 313'
      end
      object Label314: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 314'
      end
      object Label315: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 315'
      end
    end
  end
  object Block46: TKorvoPanel
    Left = 1330
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner46: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label316: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 316'
      end
      object Label317: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 317'
      end
      object Label318: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 318'
      end
      object Label319: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 319'
      end
    end
    object Repeater46: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label320: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 320'
      end
      object Label321: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 321'
      end
      object Label322: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 322'
      end
    end
  end
  object Block47: TKorvoPanel
    Left = 1596
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner47: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label323: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 323'
      end
      object Label324: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 324'
      end
      object Label325: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 325'
      end
      object Label326: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 326'
      end
    end
    object Repeater47: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label327: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 327'
      end
      object Label328: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 328'
      end
      object Label329: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 329'
      end
    end
  end
  object Block48: TKorvoPanel
    Left = 1862
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner48: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label330: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 330'
      end
      object Label331: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 331'
      end
      object Label332: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 332'
      end
      object Label333: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 333'
      end
    end
    object Repeater48: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label334: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 334'
      end
      object Label335: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 335'
      end
      object Label336: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 336'
      end
    end
  end
  object Block49: TKorvoPanel
    Left = 2128
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner49: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label337: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 337'
      end
      object Label338: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 338'
      end
      object Label339: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 339'
      end
      object Label340: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 340'
      end
    end
    object Repeater49: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label341: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 341'
      end
      object Label342: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 342'
      end
      object Label343: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 343'
      end
    end
  end
  object Block50: TKorvoPanel
    Left = 2394
    Top = 600
    Width = 256
    Height = 140
    AutoSize = False
    object Inner50: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label344: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 344'
      end
      object Label345: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 345'
      end
      object Label346: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 346'
      end
      object Label347: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 347'
      end
    end
    object Repeater50: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label348: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 348'
      end
      object Label349: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 349'
      end
      object Label350: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 350'
      end
    end
  end
  object Block51: TKorvoPanel
    Left = 0
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner51: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label351: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 351'
      end
      object Label352: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 352'
      end
      object Label353: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 353'
      end
      object Label354: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 354'
      end
    end
    object Repeater51: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label355: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 355'
      end
      object Label356: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 356'
      end
      object Label357: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 357'
      end
    end
  end
  object Block52: TKorvoPanel
    Left = 266
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner52: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label358: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 358'
      end
      object Label359: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 359'
      end
      object Label360: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 360'
      end
      object Label361: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 361'
      end
    end
    object Repeater52: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label362: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 362'
      end
      object Label363: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 363'
      end
      object Label364: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 364'
      end
    end
  end
  object Block53: TKorvoPanel
    Left = 532
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner53: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label365: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 365'
      end
      object Label366: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 366'
      end
      object Label367: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 367'
      end
      object Label368: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 368'
      end
    end
    object Repeater53: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label369: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 369'
      end
      object Label370: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 370'
      end
      object Label371: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 371'
      end
    end
  end
  object Block54: TKorvoPanel
    Left = 798
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner54: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label372: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 372'
      end
      object Label373: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 373'
      end
      object Label374: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 374'
      end
      object Label375: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 375'
      end
    end
    object Repeater54: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label376: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 376'
      end
      object Label377: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 377'
      end
      object Label378: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 378'
      end
    end
  end
  object Block55: TKorvoPanel
    Left = 1064
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner55: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label379: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 379'
      end
      object Label380: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 380'
      end
      object Label381: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 381'
      end
      object Label382: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 382'
      end
    end
    object Repeater55: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label383: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 383'
      end
      object Label384: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 384'
      end
      object Label385: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 385'
      end
    end
  end
  object Block56: TKorvoPanel
    Left = 1330
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner56: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label386: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 386'
      end
      object Label387: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 387'
      end
      object Label388: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 388'
      end
      object Label389: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 389'
      end
    end
    object Repeater56: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label390: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 390'
      end
      object Label391: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 391'
      end
      object Label392: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 392'
      end
    end
  end
  object Block57: TKorvoPanel
    Left = 1596
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner57: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label393: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 393'
      end
      object Label394: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 394'
      end
      object Label395: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 395'
      end
      object Label396: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 396'
      end
    end
    object Repeater57: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label397: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 397'
      end
      object Label398: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 398'
      end
      object Label399: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 399'
      end
    end
  end
  object Block58: TKorvoPanel
    Left = 1862
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner58: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label400: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 400'
      end
      object Label401: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 401'
      end
      object Label402: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 402'
      end
      object Label403: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 403'
      end
    end
    object Repeater58: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label404: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 404'
      end
      object Label405: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 405'
      end
      object Label406: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 406'
      end
    end
  end
  object Block59: TKorvoPanel
    Left = 2128
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner59: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label407: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 407'
      end
      object Label408: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 408'
      end
      object Label409: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 409'
      end
      object Label410: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 410'
      end
    end
    object Repeater59: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label411: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 411'
      end
      object Label412: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 412'
      end
      object Label413: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 413'
      end
    end
  end
  object Block60: TKorvoPanel
    Left = 2394
    Top = 750
    Width = 256
    Height = 140
    AutoSize = False
    object Inner60: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label414: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 414'
      end
      object Label415: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 415'
      end
      object Label416: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 416'
      end
      object Label417: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 417'
      end
    end
    object Repeater60: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label418: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 418'
      end
      object Label419: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 419'
      end
      object Label420: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 420'
      end
    end
  end
  object Block61: TKorvoPanel
    Left = 0
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner61: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label421: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 421'
      end
      object Label422: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 422'
      end
      object Label423: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 423'
      end
      object Label424: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 424'
      end
    end
    object Repeater61: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label425: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 425'
      end
      object Label426: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 426'
      end
      object Label427: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 427'
      end
    end
  end
  object Block62: TKorvoPanel
    Left = 266
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner62: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label428: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 428'
      end
      object Label429: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 429'
      end
      object Label430: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 430'
      end
      object Label431: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 431'
      end
    end
    object Repeater62: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label432: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 432'
      end
      object Label433: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 433'
      end
      object Label434: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 434'
      end
    end
  end
  object Block63: TKorvoPanel
    Left = 532
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner63: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label435: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 435'
      end
      object Label436: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 436'
      end
      object Label437: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 437'
      end
      object Label438: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 438'
      end
    end
    object Repeater63: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label439: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 439'
      end
      object Label440: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 440'
      end
      object Label441: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 441'
      end
    end
  end
  object Block64: TKorvoPanel
    Left = 798
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner64: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label442: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 442'
      end
      object Label443: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 443'
      end
      object Label444: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 444'
      end
      object Label445: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 445'
      end
    end
    object Repeater64: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label446: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 446'
      end
      object Label447: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 447'
      end
      object Label448: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 448'
      end
    end
  end
  object Block65: TKorvoPanel
    Left = 1064
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner65: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label449: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 449'
      end
      object Label450: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 450'
      end
      object Label451: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 451'
      end
      object Label452: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 452'
      end
    end
    object Repeater65: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label453: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 453'
      end
      object Label454: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 454'
      end
      object Label455: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 455'
      end
    end
  end
  object Block66: TKorvoPanel
    Left = 1330
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner66: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label456: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 456'
      end
      object Label457: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 457'
      end
      object Label458: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 458'
      end
      object Label459: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 459'
      end
    end
    object Repeater66: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label460: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 460'
      end
      object Label461: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 461'
      end
      object Label462: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 462'
      end
    end
  end
  object Block67: TKorvoPanel
    Left = 1596
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner67: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label463: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 463'
      end
      object Label464: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 464'
      end
      object Label465: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 465'
      end
      object Label466: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 466'
      end
    end
    object Repeater67: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label467: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 467'
      end
      object Label468: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 468'
      end
      object Label469: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 469'
      end
    end
  end
  object Block68: TKorvoPanel
    Left = 1862
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner68: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label470: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 470'
      end
      object Label471: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 471'
      end
      object Label472: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 472'
      end
      object Label473: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 473'
      end
    end
    object Repeater68: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label474: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 474'
      end
      object Label475: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 475'
      end
      object Label476: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 476'
      end
    end
  end
  object Block69: TKorvoPanel
    Left = 2128
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner69: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label477: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 477'
      end
      object Label478: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 478'
      end
      object Label479: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 479'
      end
      object Label480: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 480'
      end
    end
    object Repeater69: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label481: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 481'
      end
      object Label482: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 482'
      end
      object Label483: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 483'
      end
    end
  end
  object Block70: TKorvoPanel
    Left = 2394
    Top = 900
    Width = 256
    Height = 140
    AutoSize = False
    object Inner70: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label484: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 484'
      end
      object Label485: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 485'
      end
      object Label486: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 486'
      end
      object Label487: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 487'
      end
    end
    object Repeater70: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label488: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 488'
      end
      object Label489: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 489'
      end
      object Label490: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 490'
      end
    end
  end
  object Block71: TKorvoPanel
    Left = 0
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner71: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label491: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 491'
      end
      object Label492: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 492'
      end
      object Label493: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 493'
      end
      object Label494: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 494'
      end
    end
    object Repeater71: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label495: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 495'
      end
      object Label496: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 496'
      end
      object Label497: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 497'
      end
    end
  end
  object Block72: TKorvoPanel
    Left = 266
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner72: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label498: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 498'
      end
      object Label499: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 499'
      end
      object Label500: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 500'
      end
      object Label501: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 501'
      end
    end
    object Repeater72: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label502: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 502'
      end
      object Label503: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 503'
      end
      object Label504: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 504'
      end
    end
  end
  object Block73: TKorvoPanel
    Left = 532
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner73: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label505: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 505'
      end
      object Label506: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 506'
      end
      object Label507: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 507'
      end
      object Label508: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 508'
      end
    end
    object Repeater73: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label509: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 509'
      end
      object Label510: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 510'
      end
      object Label511: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 511'
      end
    end
  end
  object Block74: TKorvoPanel
    Left = 798
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner74: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label512: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 512'
      end
      object Label513: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 513'
      end
      object Label514: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 514'
      end
      object Label515: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 515'
      end
    end
    object Repeater74: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label516: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 516'
      end
      object Label517: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 517'
      end
      object Label518: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 518'
      end
    end
  end
  object Block75: TKorvoPanel
    Left = 1064
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner75: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label519: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 519'
      end
      object Label520: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 520'
      end
      object Label521: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 521'
      end
      object Label522: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 522'
      end
    end
    object Repeater75: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label523: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 523'
      end
      object Label524: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 524'
      end
      object Label525: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 525'
      end
    end
  end
  object Block76: TKorvoPanel
    Left = 1330
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner76: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label526: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 526'
      end
      object Label527: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 527'
      end
      object Label528: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 528'
      end
      object Label529: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 529'
      end
    end
    object Repeater76: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label530: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 530'
      end
      object Label531: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 531'
      end
      object Label532: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 532'
      end
    end
  end
  object Block77: TKorvoPanel
    Left = 1596
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner77: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label533: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 533'
      end
      object Label534: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 534'
      end
      object Label535: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 535'
      end
      object Label536: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 536'
      end
    end
    object Repeater77: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label537: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 537'
      end
      object Label538: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 538'
      end
      object Label539: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 539'
      end
    end
  end
  object Block78: TKorvoPanel
    Left = 1862
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner78: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label540: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 540'
      end
      object Label541: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 541'
      end
      object Label542: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 542'
      end
      object Label543: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 543'
      end
    end
    object Repeater78: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label544: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 544'
      end
      object Label545: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 545'
      end
      object Label546: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 546'
      end
    end
  end
  object Block79: TKorvoPanel
    Left = 2128
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner79: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label547: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 547'
      end
      object Label548: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 548'
      end
      object Label549: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 549'
      end
      object Label550: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 550'
      end
    end
    object Repeater79: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label551: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 551'
      end
      object Label552: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 552'
      end
      object Label553: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 553'
      end
    end
  end
  object Block80: TKorvoPanel
    Left = 2394
    Top = 1050
    Width = 256
    Height = 140
    AutoSize = False
    object Inner80: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label554: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 554'
      end
      object Label555: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 555'
      end
      object Label556: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 556'
      end
      object Label557: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 557'
      end
    end
    object Repeater80: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label558: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 558'
      end
      object Label559: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 559'
      end
      object Label560: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 560'
      end
    end
  end
  object Block81: TKorvoPanel
    Left = 0
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner81: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label561: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 561'
      end
      object Label562: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 562'
      end
      object Label563: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 563'
      end
      object Label564: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 564'
      end
    end
    object Repeater81: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label565: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 565'
      end
      object Label566: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 566'
      end
      object Label567: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 567'
      end
    end
  end
  object Block82: TKorvoPanel
    Left = 266
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner82: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label568: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 568'
      end
      object Label569: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 569'
      end
      object Label570: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 570'
      end
      object Label571: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 571'
      end
    end
    object Repeater82: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label572: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 572'
      end
      object Label573: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 573'
      end
      object Label574: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 574'
      end
    end
  end
  object Block83: TKorvoPanel
    Left = 532
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner83: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label575: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 575'
      end
      object Label576: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 576'
      end
      object Label577: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 577'
      end
      object Label578: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 578'
      end
    end
    object Repeater83: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label579: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 579'
      end
      object Label580: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 580'
      end
      object Label581: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 581'
      end
    end
  end
  object Block84: TKorvoPanel
    Left = 798
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner84: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label582: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 582'
      end
      object Label583: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 583'
      end
      object Label584: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 584'
      end
      object Label585: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 585'
      end
    end
    object Repeater84: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label586: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 586'
      end
      object Label587: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 587'
      end
      object Label588: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 588'
      end
    end
  end
  object Block85: TKorvoPanel
    Left = 1064
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner85: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label589: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 589'
      end
      object Label590: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 590'
      end
      object Label591: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 591'
      end
      object Label592: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 592'
      end
    end
    object Repeater85: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label593: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 593'
      end
      object Label594: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 594'
      end
      object Label595: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 595'
      end
    end
  end
  object Block86: TKorvoPanel
    Left = 1330
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner86: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label596: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 596'
      end
      object Label597: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 597'
      end
      object Label598: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 598'
      end
      object Label599: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 599'
      end
    end
    object Repeater86: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label600: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 600'
      end
      object Label601: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 601'
      end
      object Label602: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 602'
      end
    end
  end
  object Block87: TKorvoPanel
    Left = 1596
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner87: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label603: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 603'
      end
      object Label604: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 604'
      end
      object Label605: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 605'
      end
      object Label606: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 606'
      end
    end
    object Repeater87: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label607: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 607'
      end
      object Label608: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 608'
      end
      object Label609: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 609'
      end
    end
  end
  object Block88: TKorvoPanel
    Left = 1862
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner88: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label610: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 610'
      end
      object Label611: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 611'
      end
      object Label612: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 612'
      end
      object Label613: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 613'
      end
    end
    object Repeater88: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label614: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 614'
      end
      object Label615: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 615'
      end
      object Label616: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 616'
      end
    end
  end
  object Block89: TKorvoPanel
    Left = 2128
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner89: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label617: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 617'
      end
      object Label618: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 618'
      end
      object Label619: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 619'
      end
      object Label620: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 620'
      end
    end
    object Repeater89: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label621: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 621'
      end
      object Label622: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 622'
      end
      object Label623: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 623'
      end
    end
  end
  object Block90: TKorvoPanel
    Left = 2394
    Top = 1200
    Width = 256
    Height = 140
    AutoSize = False
    object Inner90: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label624: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 624'
      end
      object Label625: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 625'
      end
      object Label626: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 626'
      end
      object Label627: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 627'
      end
    end
    object Repeater90: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label628: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 628'
      end
      object Label629: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 629'
      end
      object Label630: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 630'
      end
    end
  end
  object Block91: TKorvoPanel
    Left = 0
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner91: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label631: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 631'
      end
      object Label632: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 632'
      end
      object Label633: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 633'
      end
      object Label634: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 634'
      end
    end
    object Repeater91: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label635: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 635'
      end
      object Label636: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 636'
      end
      object Label637: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 637'
      end
    end
  end
  object Block92: TKorvoPanel
    Left = 266
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner92: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label638: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 638'
      end
      object Label639: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 639'
      end
      object Label640: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 640'
      end
      object Label641: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 641'
      end
    end
    object Repeater92: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label642: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 642'
      end
      object Label643: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 643'
      end
      object Label644: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 644'
      end
    end
  end
  object Block93: TKorvoPanel
    Left = 532
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner93: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label645: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 645'
      end
      object Label646: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 646'
      end
      object Label647: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 647'
      end
      object Label648: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 648'
      end
    end
    object Repeater93: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label649: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 649'
      end
      object Label650: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 650'
      end
      object Label651: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 651'
      end
    end
  end
  object Block94: TKorvoPanel
    Left = 798
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner94: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label652: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 652'
      end
      object Label653: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 653'
      end
      object Label654: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 654'
      end
      object Label655: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 655'
      end
    end
    object Repeater94: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label656: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 656'
      end
      object Label657: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 657'
      end
      object Label658: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 658'
      end
    end
  end
  object Block95: TKorvoPanel
    Left = 1064
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner95: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label659: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 659'
      end
      object Label660: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 660'
      end
      object Label661: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 661'
      end
      object Label662: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 662'
      end
    end
    object Repeater95: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label663: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 663'
      end
      object Label664: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 664'
      end
      object Label665: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 665'
      end
    end
  end
  object Block96: TKorvoPanel
    Left = 1330
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner96: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label666: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 666'
      end
      object Label667: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 667'
      end
      object Label668: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 668'
      end
      object Label669: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 669'
      end
    end
    object Repeater96: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label670: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 670'
      end
      object Label671: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 671'
      end
      object Label672: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 672'
      end
    end
  end
  object Block97: TKorvoPanel
    Left = 1596
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner97: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label673: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 673'
      end
      object Label674: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 674'
      end
      object Label675: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 675'
      end
      object Label676: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 676'
      end
    end
    object Repeater97: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label677: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 677'
      end
      object Label678: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 678'
      end
      object Label679: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 679'
      end
    end
  end
  object Block98: TKorvoPanel
    Left = 1862
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner98: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label680: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 680'
      end
      object Label681: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 681'
      end
      object Label682: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 682'
      end
      object Label683: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 683'
      end
    end
    object Repeater98: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label684: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 684'
      end
      object Label685: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 685'
      end
      object Label686: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 686'
      end
    end
  end
  object Block99: TKorvoPanel
    Left = 2128
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner99: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label687: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 687'
      end
      object Label688: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 688'
      end
      object Label689: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 689'
      end
      object Label690: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 690'
      end
    end
    object Repeater99: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label691: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 691'
      end
      object Label692: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 692'
      end
      object Label693: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 693'
      end
    end
  end
  object Block100: TKorvoPanel
    Left = 2394
    Top = 1350
    Width = 256
    Height = 140
    AutoSize = False
    object Inner100: TKorvoPanel
      Left = 0
      Top = 0
      Width = 126
      Height = 140
      AutoSize = False
      object Label694: TKorvoLabel
        Left = 5
        Top = 5
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 694'
      end
      object Label695: TKorvoLabel
        Left = 5
        Top = 29
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 695'
      end
      object Label696: TKorvoLabel
        Left = 5
        Top = 53
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 696'
      end
      object Label697: TKorvoLabel
        Left = 5
        Top = 77
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 697'
      end
    end
    object Repeater100: TKorvoRepeater
      Left = 130
      Top = 0
      Width = 126
      Height = 140
      Orientation = eoVertical
      object Label698: TKorvoLabel
        Left = 5
        Top = 2
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 698'
      end
      object Label699: TKorvoLabel
        Left = 5
        Top = 24
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 699'
      end
      object Label700: TKorvoLabel
        Left = 5
        Top = 46
        Width = 116
        Height = 20
        AutoSize = False
        Caption = 'Label 700'
      end
    end
  end
end
