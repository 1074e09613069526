object RuleForm: TForm
  ClientHeight = 200
  ClientWidth = 300
  Color = clWhite
  object Generator: TKorvoHtmlGenerator
    CenterPage = False
  end
  object Header: TKorvoHeader
    Priority = 0
    RefreshSeconds = 0
    PreventCache = False
  end
  object Narrow: TKorvoLabel
    Left = 10
    Top = 10
    Width = 40
    Height = 19
    AutoSize = False
    Caption = 'A caption far too long'
    CellFormat.AlignV = vaTop
  end
  object Next: TKorvoCell
    Left = 50
    Top = 10
    Width = 60
    Height = 19
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
  object Under: TKorvoCell
    Left = 10
    Top = 40
    Width = 100
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clYellow
    CellFormat.ParentColor = False
  end
end
