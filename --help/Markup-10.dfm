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
    Caption = '<b>Label</b> <i>1</i>'
  end
  object Label2: TKorvoLabel
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>2</i>'
  end
  object Label3: TKorvoLabel
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>3</i>'
  end
  object Label4: TKorvoLabel
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>4</i>'
  end
  object Label5: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>5</i>'
  end
  object Label6: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>6</i>'
  end
  object Label7: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>7</i>'
  end
  object Label8: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>8</i>'
  end
  object Label9: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>9</i>'
  end
  object Label10: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>10</i>'
  end
end
