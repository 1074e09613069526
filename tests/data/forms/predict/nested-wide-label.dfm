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
  object Box: TKorvoPanel
    Left = 10
    Top = 10
    Width = 150
    Height = 60
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clSilver
    CellFormat.ParentColor = False
    object Squeezed: TKorvoLabel
      Left = 10
      Top = 10
      Width = 30
      Height = 19
      AutoSize = False
      Caption = 'Unbreakable'
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
    end
    object BoxCell: TKorvoCell
      Left = 40
      Top = 10
      Width = 100
      Height = 19
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clLime
      CellFormat.ParentColor = False
    end
  end
  object Below: TKorvoCell
    Left = 10
    Top = 80
    Width = 150
    Height = 20
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
