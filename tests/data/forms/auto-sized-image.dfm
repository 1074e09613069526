object PictureForm: TForm
  Left = 0
  Top = 0
  Caption = 'Picture'
  ClientHeight = 200
  ClientWidth = 320
  object Portrait: TKorvoImage
    Left = 8
    Top = 8
    Width = 100
    Height = 100
    AutoSize = True
    Image = '../pictures/quadrants.jpg'
    AltText = 'Quadrants'
  end
  object Box: TKorvoPanel
    Left = 140
    Top = 8
    Width = 150
    Height = 150
    AutoSize = False
    object Thumbnail: TKorvoImage
      Left = 10
      Top = 10
      Width = 100
      Height = 100
      AutoSize = True
      Image = '../pictures/indexed.gif'
      AltText = 'Indexed'
    end
  end
  object Generator: TKorvoHtmlGenerator
    CenterPage = False
  end
end
