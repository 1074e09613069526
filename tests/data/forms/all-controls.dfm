object AllControlsForm: TAllControlsForm
  Left = 100
  Top = 80
  Caption = 'Every kit control'
  ClientHeight = 340
  ClientWidth = 400
  Color = clWhite
  OnCreate = FormCreate
  object Generator: TKorvoHtmlGenerator
    CenterPage = True
  end
  object OuterHeader: TKorvoHeader
    Priority = 2
    Title = 'All <controls>'
    RefreshSeconds = 30
    PreventCache = False
  end
  object InnerHeader: TKorvoHeader
    Priority = 1
    RefreshSeconds = 0
    PreventCache = True
  end
  object Group: TKorvoGroup
    Left = 8
    Top = 8
    Width = 200
    Height = 110
    object Caption1: TKorvoLabel
      Left = 0
      Top = 0
      Width = 120
      Height = 16
      AutoSize = False
      Caption = 'A group''s label'
      CellFormat.AlignV = vaTop
      CellFormat.AlignH = haCenter
      CellFormat.Color = clYellow
      CellFormat.ParentColor = False
      HtmlFont.FontColor = clNavy
      HtmlFont.FontName = 'Arial'
      HtmlFont.FontSize = '-1'
      HtmlFont.FontStyle = [fsBold, fsItalic]
      HtmlFont.Default = []
      HtmlFont.Dynamics = [feColor]
      HtmlLink.Href = 'next.html'
      HtmlLink.Target = '_blank'
    end
    object Swatch: TKorvoCell
      Left = 130
      Top = 0
      Width = 60
      Height = 30
      CellFormat.AlignV = vaMiddle
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = $00C08040
      CellFormat.ParentColor = False
    end
    object InnerGroup: TKorvoGroup
      Left = 10
      Top = 40
      Width = 180
      Height = 60
      object Markup: TKorvoGenericControl
        Left = 0
        Top = 0
        Width = 180
        Height = 60
        Caption = '<b>bold</b> & <i>free</i> HTML'
        UseFont = True
        CellFormat.AlignV = vaBottom
        CellFormat.FixedMinimumSize = True
      end
    end
  end
  object Box: TKorvoPanel
    Left = 220
    Top = 8
    Width = 170
    Height = 110
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clSilver
    CellFormat.ParentColor = False
    object BoxLabel: TKorvoLabel
      Left = 10
      Top = 10
      Width = 80
      Height = 19
      AutoSize = False
      Caption = 'In a panel'
      CellFormat.AlignV = vaTop
    end
    object Nested: TKorvoPanel
      Left = 10
      Top = 40
      Width = 150
      Height = 60
      AutoSize = False
      CellFormat.AlignV = vaTop
      object NestedCell: TKorvoCell
        Left = 20
        Top = 10
        Width = 50
        Height = 20
        CellFormat.AlignV = vaTop
        CellFormat.FixedMinimumSize = True
        CellFormat.Color = clGreen
        CellFormat.ParentColor = False
      end
    end
  end
  object Frame: TKorvoBorderGroup
    Left = 8
    Top = 130
    Width = 200
    Height = 80
    BorderWidth = 3
    BorderColor = clRed
    Borders = [tbLeft, tbTop]
    BorderGraphic = 'unused.gif'
    object FrameLabel: TKorvoLabel
      Left = 10
      Top = 10
      Width = 100
      Height = 20
      AutoSize = False
      Caption = 'Framed'
      CellFormat.AlignV = vaTop
    end
  end
  object Row: TKorvoRepeater
    Left = 220
    Top = 130
    Width = 150
    Height = 40
    CellFormat.AlignV = vaTop
    Orientation = eoHorizontal
    OnRepeat = RowRepeat
    Count = 3
    object RowCell: TKorvoCell
      Left = 5
      Top = 5
      Width = 40
      Height = 30
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clAqua
      CellFormat.ParentColor = False
    end
  end
  object Column: TKorvoRepeater
    Left = 220
    Top = 180
    Width = 100
    Height = 60
    CellFormat.AlignV = vaTop
    Orientation = eoVertical
    Count = 2
    object ColumnCell: TKorvoCell
      Left = 0
      Top = 0
      Width = 100
      Height = 30
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clFuchsia
      CellFormat.ParentColor = False
    end
  end
  object Picture: TKorvoImage
    Left = 8
    Top = 230
    Width = 120
    Height = 90
    AutoSize = False
    CellFormat.AlignV = vaTop
    Image = 'C:\Web\img\logo.jpg'
    AltText = 'Logo'
    Stretch = True
    LocalRoot = 'C:\Web\'
    ServerRoot = '/site'
    Border = 1
  end
end
