object Form1: TFixtureForm
  Left = 10
  Top = 20
  Width = 300
  Height = 200
  Caption = 'It''s a page'#13#10'second line'
  Color = clBtnFace
  OnCreate = FormCreate
  object Panel1: TFixturePanel
    Left = 8
    Top = 8
    Width = 100
    Height = 50
    Caption = 'Panel'
    object Label1: TFixtureControl
      Tag = 3
      Left = 1
      Top = 2
      Width = 30
      Height = 40
      Anchors = [akLeft, akTop, akRight]
      Caption =
        'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx' +
        'xxxxxx'#233#9'''end'''
      Color = clLime
      ParentColor = False
      Cursor = crHandPoint
      Count = 0
      Flag = True
      Ratio = 0.25
      Shape = shTriangle
      Sides = [sdLeft, sdTop]
      Format.Shape = shSquare
      Format.Color = 15660535
      Format.Margin = 0
      Format.Font.Charset = DEFAULT_CHARSET
      Format.Font.Color = clWindowText
      Format.Font.Height = -11
      Format.Font.Name = 'Arial'
      Format.Font.Style = []
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      Lines.Strings = (
        'a'
        'b''c')
      Buddy = Label2
      OnClick = ControlClick
      OnMeasure = MeasureText
      Visible = False
    end
  end
  object Comp1: TFixtureComposite
    Left = 0
    Top = 0
    Width = 120
    Height = 80
    object Label2: TFixtureControl
      Left = 4
      Align = alClient
    end
  end
  object Box1: TFixtureOwnerBox
    object Edit1: TFixtureControl
      Anchors = [akRight, akBottom]
    end
  end
  object Widget1: TFixtureWidget
    Title = 'w'
    Target = Box1.Edit1
    OnChange = ControlClick
  end
  object TFixtureWidget
    Target = Form1
  end
end
