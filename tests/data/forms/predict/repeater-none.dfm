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
  object Never: TKorvoRepeater
    Left = 10
    Top = 10
    Width = 100
    Height = 40
    Orientation = eoVertical
    Count = 0
    CellFormat.AlignV = vaTop
    object Hidden: TKorvoLabel
      Left = 5
      Top = 5
      Width = 20
      Height = 19
      AutoSize = False
      Caption = 'Unbreakable'
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
    end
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
