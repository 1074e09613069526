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
  object Row: TKorvoRepeater
    Left = 10
    Top = 10
    Width = 150
    Height = 40
    Orientation = eoHorizontal
    Count = 3
    CellFormat.AlignV = vaTop
    object Number: TKorvoLabel
      Left = 5
      Top = 5
      Width = 0
      Height = 0
      AutoSize = True
      Caption = 'No. 1'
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
