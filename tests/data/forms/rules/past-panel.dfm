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
  object Box: TKorvoPanel
    Left = 10
    Top = 10
    Width = 120
    Height = 60
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clSilver
    CellFormat.ParentColor = False
    object Spill: TKorvoCell
      Left = 40
      Top = 20
      Width = 130
      Height = 30
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clRed
      CellFormat.ParentColor = False
    end
  end
  object Below: TKorvoCell
    Left = 10
    Top = 100
    Width = 50
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
