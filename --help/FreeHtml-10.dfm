object BenchForm: TForm
  ClientWidth = 480
  ClientHeight = 90
  object Generator: TKorvoHtmlGenerator
  end
  object Html1: TKorvoGenericControl
    Left = 0
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>1</i>'
  end
  object Html2: TKorvoGenericControl
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>2</i>'
  end
  object Html3: TKorvoGenericControl
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>3</i>'
  end
  object Html4: TKorvoGenericControl
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>4</i>'
  end
  object Html5: TKorvoGenericControl
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>5</i>'
  end
  object Html6: TKorvoGenericControl
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>6</i>'
  end
  object Html7: TKorvoGenericControl
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>7</i>'
  end
  object Html8: TKorvoGenericControl
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>8</i>'
  end
  object Html9: TKorvoGenericControl
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>9</i>'
  end
  object Html10: TKorvoGenericControl
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    Caption = '<b>Free</b> <i>10</i>'
  end
end
