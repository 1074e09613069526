object RuleForm: TForm
  ClientHeight = 200
  ClientWidth = 1345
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
    Caption = 'Unbreakable'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Next: TKorvoCell
    Left = 60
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
  object Far: TKorvoCell
    Left = 1200
    Top = 40
    Width = 100
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clAqua
    CellFormat.ParentColor = False
  end
end
