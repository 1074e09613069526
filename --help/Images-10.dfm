object BenchForm: TForm
  ClientWidth = 480
  ClientHeight = 90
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
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 5'
    Border = 2
  end
  object Image6: TKorvoImage
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 6'
    Border = 2
  end
  object Image7: TKorvoImage
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 7'
    Border = 2
  end
  object Image8: TKorvoImage
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 8'
    Border = 2
  end
  object Image9: TKorvoImage
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 9'
    Border = 2
  end
  object Image10: TKorvoImage
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    AltText = 'Picture 10'
    Border = 2
  end
end
