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
    Caption = 'Label 1'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label2: TKorvoLabel
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 2'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label3: TKorvoLabel
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 3'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label4: TKorvoLabel
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    Caption = 'Label 4'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label5: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 5'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label6: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 6'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label7: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 7'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label8: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    Caption = 'Label 8'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label9: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 9'
    HtmlFont.FontName = 'Times New Roman'
  end
  object Label10: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    Caption = 'Label 10'
    HtmlFont.FontName = 'Times New Roman'
  end
end
