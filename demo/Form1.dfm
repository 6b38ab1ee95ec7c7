object Form1: TForm1
  Left = 192
  Top = 72
  Caption = 'Cyclomat Demo'
  ClientHeight = 412
  ClientWidth = 592
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  WindowState = wsMaximized
  OnCreate = FormCreate
  object LabelFox: TLabel
    Left = 160
    Top = 88
    Width = 119
    Height = 13
    Caption = 'Exception lies in ambush.'
  end
  object Label2: TLabel
    Left = 328
    Top = 312
    Width = 47
    Height = 13
    Caption = 'File Name'
  end
  object Label3: TLabel
    Left = 328
    Top = 344
    Width = 40
    Height = 13
    Caption = 'File Text'
  end
  object Label4: TLabel
    Left = 120
    Top = 4
    Width = 186
    Height = 20
    Caption = 'A Story About Testing'
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
  end
  object Label5: TLabel
    Left = 304
    Top = 280
    Width = 132
    Height = 20
    Caption = 'Inspecting files'
    Font.Color = clWindowText
    Font.Height = -16
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold, fsItalic]
    ParentFont = False
  end
  object LabelRabbit: TLabel
    Left = 48
    Top = 24
    Width = 53
    Height = 13
    Caption = 'MyProgram'
  end
  object Panel1: TPanel
    Left = 48
    Top = 40
    Width = 209
    Height = 41
    TabOrder = 0
    object LabelExcept: TLabel
      Left = 26
      Top = 10
      Width = 171
      Height = 24
      Caption = 'Exception Raised!'
      Color = clGray
      Font.Color = clWhite
      Font.Height = -19
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentColor = False
      ParentFont = False
      Visible = False
    end
    object ImageFox: TImage
      Left = 152
      Top = 8
      Width = 33
      Height = 30
      Center = True
      Picture.Data = {
        89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
        61000000604944415478DA6348D8E1F59F12CC403703342404B0B28936E04181
        02563649062063FA1A80AE19140630431870998E2E860D830C62F8F5EBC37F10
        26460308C3D4A3788158CDC87EC71906036F00A16823CA0050E82227575C62B4
        3380140C0047A55E15CD57EE5B0000000049454E44AE426082}
    end
    object ImageRabbit: TImage
      Left = 5
      Top = 8
      Width = 33
      Height = 30
      Picture.Data = {
        89504E470D0A1A0A0000000D494844520000001C0000001C0806000000720DDF
        94000000A44944415478DAEDD5DB0D80200C0550A6EB880EE1409DC30D103F9A
        5442E5D10BD1C426FDD0048E954743700411C52BF53333DFDEC1422617403F4F
        412DF0D8763CA827D7C00F7E075CBE6972B094F9199D0E42AB6CC18651F93579
        3E2169581FD83A31A442042229C7A608C51448CCAC2EAA4063D341BDF6E69AA1
        ABAB6E92E5207A67BE1344A15DD7D872D08B0EB7236FA543B0F7F276F5C1DEF6
        04EFF4B50FA98D3B01309229174847A1AD0000000049454E44AE426082}
    end
  end
  object Cyclomat1: TCyclomat
    Left = 48
    Top = 116
    Width = 90
    Height = 51
    Hint = 'The Rabbit jumps one step right to the Fox'
    Interval = 500
    LoopLimit = 1000000
    IterVisible = True
    IterFont.Color = clNavy
    IterFont.Height = -13
    IterFont.Name = 'MS Sans Serif'
    IterFont.Style = []
    IterCountHint = 'This is IterCountHint'
    IterStartHint = 'This is IterStartHint'
    IterShowHint = True
    IterHeight = 17
    Cancel = False
    Default = False
    TabStop = True
    ModalResult = 0
    Caption = 'Step'
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    ShowHint = True
    ParentShowHint = False
    TabOrder = 1
    OnIterEvent = Cyclomat1IterEvent
    OnClick = Cyclomat1Click
  end
  object ButtonReset: TButton
    Left = 536
    Top = 16
    Width = 83
    Height = 28
    Hint = 'Set initial state for both examples'
    Caption = 'Initial state'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 2
    OnClick = ButtonResetClick
  end
  object Cyclomat2: TCyclomat
    Left = 168
    Top = 316
    Width = 90
    Height = 51
    Hint = 'View next $WinDir\*.ini file'
    Interval = 2000
    LoopLimit = 1000000
    IterVisible = True
    IterFont.Color = clNavy
    IterFont.Height = -13
    IterFont.Name = 'MS Sans Serif'
    IterFont.Style = []
    IterCountHint = 'This is IterCountHint'
    IterStartHint = 'This is IterStartHint'
    IterShowHint = True
    IterHeight = 17
    Cancel = False
    Default = False
    TabStop = True
    ModalResult = 0
    Caption = 'Inspect ...\*.ini'
    Font.Color = clBlack
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
    ParentFont = False
    ShowHint = True
    ParentShowHint = False
    TabOrder = 3
    OnIterEvent = Cyclomat2IterEvent
    OnClick = Cyclomat2Click
  end
  object Edit1: TEdit
    Left = 400
    Top = 312
    Width = 217
    Height = 21
    ReadOnly = True
    TabOrder = 4
    TabStop = False
  end
  object Memo1: TMemo
    Left = 400
    Top = 344
    Width = 217
    Height = 89
    ReadOnly = True
    ScrollBars = ssBoth
    TabOrder = 5
    TabStop = False
  end
  object MemoHelp: TMemo
    Left = 48
    Top = 176
    Width = 193
    Height = 129
    Color = clBtnFace
    Lines.Strings = (
      'Click Cyclomat''s iterator panel to '
      'start/stop simulated button clicks loop.'
      'Click Counter to resume/stop.'
      ''
      'Right-click Cyclomat''s iterator panel '
      'to invoke Property dialog box.'
      ''
      'Ctrl+Right-click Cyclomats to '
      'trigger (hide and show) iterator panel.')
    ScrollBars = ssVertical
    TabOrder = 6
  end
  object ButtonExit: TButton
    Left = 536
    Top = 49
    Width = 83
    Height = 28
    Caption = 'Exit'
    TabOrder = 7
    OnClick = ButtonExitClick
  end
  object MemoReadme: TMemo
    Left = 312
    Top = 116
    Width = 305
    Height = 145
    Lines.Strings = (
      'Let me introduce you the TCyclomat component.'
      'It is a standard button equipped with an additional iterating '
      'feature that allows to simulate a series of button clicks.  This '
      'feature may be particularly useful for debugging and testing.'
      'The upper example shows how Cyclomat can be used for '
      'this purpose.'
      'In other example the Cyclomat is used for automatically '
      'looking over the files.  When the file of interest is found you '
      'can stop the loop, examine the file and then proceed further.'
      'In either case you can manually click the internal button.')
    ReadOnly = True
    TabOrder = 8
    TabStop = False
    Visible = False
  end
  object BitBtnReadme: TBitBtn
    Left = 426
    Top = 16
    Width = 90
    Height = 28
    Caption = 'Show Readme'
    TabOrder = 9
    OnClick = ButtonReadmeClick
    Glyph.Data = {
      89504E470D0A1A0A0000000D494844520000002400000012080600000033237C
      280000005E4944415478DA6360A012484848A00A4601363636FF49C1B81C5457
      57F79F148CD741FFFFFF220A1372D0FDFBF789C243D3410C0C0BF062621D9491
      9181178F86D068088D86D06808911242E4380857A80CFD927AD44143A6F93118
      1A6800C29907CFDB43F62F0000000049454E44AE426082}
    NumGlyphs = 2
  end
  object BitBtnAbout: TBitBtn
    Left = 426
    Top = 49
    Width = 90
    Height = 28
    Caption = 'About'
    TabOrder = 10
    OnClick = BitBtnAboutClick
    Glyph.Data = {
      89504E470D0A1A0A0000000D4948445200000018000000180806000000E0773D
      F8000000674944415478DA63601816E03F0D808383C37F340B1830F09D3B77C8
      C683DF020686069C7868F880640B0E1C3840558CC507D44DA2582DA0A6EB49B6
      00A48CE616106B094516106309C51610B264F05B30742399A6C9942A190D2641
      2D8C6201B50D47B160480300079535E0109B0CAB0000000049454E44AE426082}
    Spacing = 8
  end
end
