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
  object Outer: TKorvoPanel
    Left = 10
    Top = 10
    Width = 200
    Height = 100
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clSilver
    CellFormat.ParentColor = False
    object Inner: TKorvoPanel
      Left = 10
      Top = 10
      Width = 150
      Height = 60
      AutoSize = False
      CellFormat.AlignV = vaTop
      CellFormat.Color = clSilver
      CellFormat.ParentColor = False
      object Deep: TKorvoLabel
        Left = 10
        Top = 10
        Width = 0
        Height = 0
        AutoSize = True
        Caption = 'Deep inside'
        CellFormat.AlignV = vaTop
        CellFormat.FixedMinimumSize = True
      end
      object DeepCell: TKorvoCell
        Left = 10
        Top = 40
        Width = 100
        Height = 20
        CellFormat.AlignV = vaTop
        CellFormat.FixedMinimumSize = True
        CellFormat.Color = clLime
        CellFormat.ParentColor = False
      end
    end
  end
end
