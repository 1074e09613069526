object HelloForm: TForm
  Left = 0
  Top = 0
  Caption = 'Hello'
  ClientHeight = 120
  ClientWidth = 320
  Color = clWhite
  object Greeting: TKorvoLabel
    Left = 16
    Top = 16
    Width = 200
    Height = 24
    AutoSize = False
    Caption = 'Hello from a form file'
    CellFormat.AlignV = vaMiddle
    CellFormat.AlignH = haLeft
    CellFormat.FixedMinimumSize = False
    CellFormat.Color = clBlack
  end
  object Note: TKorvoCell
    Left = 16
    Top = 48
    Width = 288
    Height = 56
    CellFormat.AlignV = vaTop
    CellFormat.AlignH = haDefault
    CellFormat.FixedMinimumSize = True
    CellFormat.Color = clSilver
    CellFormat.ParentColor = False
  end
  object Header: TKorvoHeader
    Priority = 0
    Title = 'Hello'
    RefreshSeconds = 0
    PreventCache = False
  end
  object Generator: TKorvoHtmlGenerator
    CenterPage = False
  end
end
