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
  object Column: TKorvoRepeater
    Left = 10
    Top = 10
    Width = 60
    Height = 80
    Orientation = eoVertical
    Count = 2
    CellFormat.AlignV = vaTop
    object Wide: TKorvoLabel
      Left = 5
      Top = 5
      Width = 20
      Height = 19
      AutoSize = False
      Caption = 'Unbreakable'
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
    end
    object Mark: TKorvoCell
      Left = 5
      Top = 25
      Width = 20
      Height = 10
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clLime
      CellFormat.ParentColor = False
    end
  end
end
