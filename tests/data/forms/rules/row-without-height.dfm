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
  object Whole: TKorvoLabel
    Left = 0
    Top = 0
    Width = 316
    Height = 40
    AutoSize = False
    Caption = 'Fills its row'
    CellFormat.AlignV = vaTop
  end
  object Below: TKorvoCell
    Left = 10
    Top = 60
    Width = 100
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
