object PredictForm: TForm
  ClientHeight = 300
  ClientWidth = 400
  Color = clWhite
  object Generator: TKorvoHtmlGenerator
    CenterPage = False
  end
  object Header: TKorvoHeader
    Priority = 0
    RefreshSeconds = 0
    PreventCache = False
  end
  object Thin: TKorvoCell
    Left = 10
    Top = 10
    Width = 1
    Height = 1
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
  object Wide: TKorvoCell
    Left = 11
    Top = 10
    Width = 200
    Height = 1
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
  object Exact: TKorvoLabel
    Left = 10
    Top = 20
    Width = 0
    Height = 0
    AutoSize = True
    Caption = 'Exact fit'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
end
