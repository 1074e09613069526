object BenchForm: TForm
  ClientWidth = 266
  ClientHeight = 150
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
end
