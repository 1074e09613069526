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
  object JoinedHtml: TKorvoGenericControl
    Left = 10
    Top = 10
    Width = 80
    Height = 40
    Caption = 'joined&nbsp;by&nbsp;spaces'
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
  end
  object Beside: TKorvoCell
    Left = 100
    Top = 10
    Width = 40
    Height = 40
    CellFormat.AlignV = vaTop
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clLime
    CellFormat.ParentColor = False
  end
end
