object BenchForm: TForm
  ClientWidth = 1064
  ClientHeight = 450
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
    Left = 0
    Top = 150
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
    Left = 266
    Top = 150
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
    Left = 532
    Top = 150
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
    Left = 798
    Top = 150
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
    Left = 0
    Top = 300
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
    Left = 266
    Top = 300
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
end
