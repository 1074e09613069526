object PageForm: TPageForm
  Left = 412
  Top = 114
  BorderIcons = []
  AutoScroll = False
  Caption = 'KorvoHtml Example 04 - Run-time Properties'
  ClientHeight = 452
  ClientWidth = 511
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Scaled = False
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object KorvoGroup1: TKorvoGroup
    Left = 8
    Top = 20
    Width = 192
    Height = 77
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnFace
    object KorvoCell1: TKorvoCell
      Left = 8
      Top = 27
      Width = 100
      Height = 41
      CellFormat.AlignV = vaTop
      CellFormat.FixedMinimumSize = True
      CellFormat.Color = clLime
      CellFormat.ParentColor = False
    end
    object KorvoLabel1: TKorvoLabel
      Left = 8
      Top = 13
      Width = 53
      Height = 12
      Caption = 'KorvoCell:'
      CellFormat.AlignV = vaTop
      CellFormat.Color = clBtnFace
      HtmlFont.FontColor = clBlack
      HtmlFont.FontName = 'Verdana'
      HtmlFont.FontSize = '-2'
      HtmlFont.FontStyle = []
      HtmlFont.Default = []
      HtmlFont.Dynamics = []
    end
  end
  object KorvoImage1: TKorvoImage
    Left = 216
    Top = 20
    Width = 273
    Height = 381
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnFace
    Stretch = True
    LocalRoot = '\'
    Border = 0
  end
  object KorvoBorderGroup1: TKorvoBorderGroup
    Left = 8
    Top = 120
    Width = 193
    Height = 101
    BorderWidth = 4
    BorderColor = clBtnShadow
    Borders = [tbLeft, tbTop, tbRight, tbBottom]
    object KorvoLabel3: TKorvoLabel
      Left = 12
      Top = 13
      Width = 109
      Height = 12
      Caption = 'KorvoGenericControl:'
      CellFormat.AlignV = vaTop
      CellFormat.Color = clBtnFace
      HtmlFont.FontColor = clBlack
      HtmlFont.FontName = 'Verdana'
      HtmlFont.FontSize = '-2'
      HtmlFont.FontStyle = []
      HtmlFont.Default = []
      HtmlFont.Dynamics = []
    end
    object KorvoGenericControl2: TKorvoGenericControl
      Left = 11
      Top = 28
      Width = 142
      Height = 57
      OnGenerateContent = KorvoGenericControl2GenerateContent
      UseFont = False
      Caption = 'KorvoGenericControl1'
      CellFormat.AlignV = vaMiddle
      CellFormat.Color = clBtnFace
      HtmlFont.FontColor = clBlack
      HtmlFont.FontName = 'Times New Roman'
      HtmlFont.FontStyle = []
      HtmlFont.Default = []
      HtmlFont.Dynamics = []
    end
  end
  object KorvoPanel1: TKorvoPanel
    Left = 8
    Top = 244
    Width = 192
    Height = 45
    AutoSize = False
    CellFormat.AlignV = vaTop
    CellFormat.Color = clWhite
    CellFormat.ParentColor = False
    object KorvoLabel7: TKorvoLabel
      Left = 28
      Top = 12
      Width = 79
      Height = 19
      Caption = 'KorvoLabel7'
      CellFormat.AlignV = vaTop
      CellFormat.Color = clWhite
      HtmlFont.FontColor = clBlack
      HtmlFont.FontName = 'Times New Roman'
      HtmlFont.FontStyle = []
      HtmlFont.Default = []
      HtmlFont.Dynamics = []
    end
  end
  object KorvoLabel4: TKorvoLabel
    Left = 8
    Top = 8
    Width = 192
    Height = 12
    AutoSize = False
    Caption = 'KorvoGroup:'
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnHighlight
    CellFormat.ParentColor = False
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.FontStyle = []
    HtmlFont.Default = []
    HtmlFont.Dynamics = []
  end
  object KorvoLabel5: TKorvoLabel
    Left = 8
    Top = 108
    Width = 192
    Height = 12
    AutoSize = False
    Caption = 'KorvoBorderGroup:'
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnHighlight
    CellFormat.ParentColor = False
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.FontStyle = []
    HtmlFont.Default = []
    HtmlFont.Dynamics = []
  end
  object KorvoLabel6: TKorvoLabel
    Left = 8
    Top = 232
    Width = 192
    Height = 12
    AutoSize = False
    Caption = 'KorvoPanel:'
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnHighlight
    CellFormat.ParentColor = False
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.FontStyle = []
    HtmlFont.Default = []
    HtmlFont.Dynamics = []
  end
  object KorvoRepeater1: TKorvoRepeater
    Left = 8
    Top = 316
    Width = 182
    Height = 81
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnFace
    Orientation = eoHorizontal
    OnRepeat = KorvoRepeater1Repeat
    Count = 7
    object KorvoLabel9: TKorvoLabel
      Left = 8
      Top = 8
      Width = 8
      Height = 19
      Caption = '0'
      CellFormat.AlignV = vaTop
      CellFormat.Color = clBtnFace
      HtmlFont.FontColor = clBlack
      HtmlFont.FontName = 'Times New Roman'
      HtmlFont.FontStyle = []
      HtmlFont.Default = []
      HtmlFont.Dynamics = []
    end
  end
  object KorvoLabel8: TKorvoLabel
    Left = 8
    Top = 304
    Width = 192
    Height = 12
    AutoSize = False
    Caption = 'KorvoRepeater'
    CellFormat.AlignV = vaTop
    CellFormat.Color = clBtnHighlight
    CellFormat.ParentColor = False
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.FontStyle = []
    HtmlFont.Default = []
    HtmlFont.Dynamics = []
  end
  object KorvoLabel2: TKorvoLabel
    Left = 216
    Top = 8
    Width = 273
    Height = 12
    AutoSize = False
    Caption = 'KorvoImage:'
    CellFormat.AlignV = vaTop
    CellFormat.Color = 15660535
    CellFormat.ParentColor = False
    HtmlFont.FontColor = clBlack
    HtmlFont.FontName = 'Verdana'
    HtmlFont.FontSize = '-2'
    HtmlFont.FontStyle = []
    HtmlFont.Default = []
    HtmlFont.Dynamics = []
  end
  object KorvoHtmlGenerator1: TKorvoHtmlGenerator
  end
  object KorvoHeader1: TKorvoHeader
    PreventCache = True
  end
end
