object CyclomatDlg: TCyclomatDlg
  Left = 263
  Top = 116
  ActiveControl = OKBtn
  BorderIcons = []
  BorderStyle = bsDialog
  Caption = 'Cyclomat properties'
  ClientHeight = 168
  ClientWidth = 265
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnClose = FormClose
  OnCreate = FormCreate
  OnShow = FormShow
  object Bevel1: TBevel
    Left = 10
    Top = 8
    Width = 247
    Height = 113
    Shape = bsFrame
  end
  object Label1: TLabel
    Left = 24
    Top = 26
    Width = 41
    Height = 13
    Caption = 'Interval :'
  end
  object LabelLoops: TLabel
    Left = 22
    Top = 58
    Width = 51
    Height = 13
    Caption = 'LoopLimit :'
  end
  object Label2: TLabel
    Left = 168
    Top = 26
    Width = 56
    Height = 13
    Caption = 'milliseconds'
  end
  object LabelCount: TLabel
    Left = 24
    Top = 88
    Width = 34
    Height = 13
    Caption = 'Count :'
  end
  object LabelCountValue: TLabel
    Left = 80
    Top = 88
    Width = 81
    Height = 13
    Hint = 'Count property value'
    AutoSize = False
    Color = clWindow
    ParentColor = False
    ParentShowHint = False
    ShowHint = True
  end
  object OKBtn: TBitBtn
    Left = 40
    Top = 132
    Width = 69
    Height = 29
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 0
    OnClick = OKBtnClick
    Glyph.Data = {
      89504E470D0A1A0A0000000D494844520000002400000012080300000004FD8C
      1A0000000F504C5445FF00FF00A000006000808080FFFFFF0D94AC3100000001
      74524E530040E6D8660000005C4944415478DACDD1510AC0300803506BBCFF99
      5747414DE8E7607E9687C66AF6FB5AF20235828010B3C430DAC6D5C40C520635
      2C6692D6076073A2F459785537E6A966E854143A158506301A1D755FAC94CB37
      B2D94A4F141F9CFD01052D00F1E24B0E500000000049454E44AE426082}
    Margin = 2
    NumGlyphs = 2
    Spacing = -1
  end
  object CancelBtn: TBitBtn
    Left = 148
    Top = 132
    Width = 77
    Height = 29
    TabOrder = 1
    Kind = bkCancel
    Margin = 2
    Spacing = -1
  end
  object EditInterval: TEdit
    Left = 80
    Top = 24
    Width = 81
    Height = 20
    Hint = 'Interval property value in milliseconds'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 2
    OnKeyPress = EditLoopLimitKeyPress
  end
  object EditLoopLimit: TEdit
    Left = 80
    Top = 56
    Width = 81
    Height = 20
    Hint = 'LoopLimit property value'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 3
    OnKeyPress = EditLoopLimitKeyPress
  end
  object CheckBox_SetDefault: TCheckBox
    Left = 168
    Top = 56
    Width = 81
    Height = 17
    Hint = 'Set LoopLimit default value, i.e. 1000000'
    Caption = 'Set Default'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 4
    OnClick = CheckBox_SetDefaultClick
  end
  object CheckBox_ResetCount: TCheckBox
    Left = 168
    Top = 86
    Width = 81
    Height = 17
    Hint = 'Set Count property value to 0'
    Caption = 'Reset Count'
    ParentShowHint = False
    ShowHint = True
    TabOrder = 5
    OnClick = CheckBox_ResetCountClick
  end
end
