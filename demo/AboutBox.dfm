object AboutBox: TAboutBox
  Left = 238
  Top = 104
  ActiveControl = OKButton
  BorderStyle = bsDialog
  Caption = 'About TCyclomat'
  ClientHeight = 213
  ClientWidth = 251
  Font.Color = clBlack
  Font.Height = -13
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 233
    Height = 161
    BevelInner = bvRaised
    BevelOuter = bvLowered
    TabOrder = 0
    object ProgramIcon: TImage
      Left = 8
      Top = 20
      Width = 41
      Height = 33
      Center = True
      Picture.Data = {
        89504E470D0A1A0A0000000D4948445200000018000000180806000000E0773D
        F8000000674944415478DA63601816E03F0D808383C37F340B1830F09D3B77C8
        C683DF020686069C7868F880640B0E1C3840558CC507D44DA2582DA0A6EB49B6
        00A48CE616106B094516106309C51610B264F05B30742399A6C9942A190D2641
        2D8C6201B50D47B160480300079535E0109B0CAB0000000049454E44AE426082}
    end
    object ProductName: TLabel
      Left = 80
      Top = 16
      Width = 105
      Height = 20
      Caption = 'TCyclomat'
      Font.Color = clBlack
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object ProductName2: TLabel
      Left = 80
      Top = 40
      Width = 103
      Height = 13
      Caption = 'Looping button control'
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Version: TLabel
      Left = 96
      Top = 56
      Width = 71
      Height = 13
      Caption = 'version 1.01'
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
    end
    object Copyright: TLabel
      Left = 8
      Top = 96
      Width = 128
      Height = 13
      Caption = 'Written by the Cyclomat project'
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object EMail: TLabel
      Left = 8
      Top = 112
      Width = 111
      Height = 13
      Caption = 'Contact: the Cyclomat project'
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
    end
    object Edit1: TEdit
      Left = 8
      Top = 128
      Width = 209
      Height = 20
      Ctl3D = False
      Font.Color = clBlack
      Font.Height = -11
      Font.Name = 'MS Sans Serif'
      Font.Style = []
      ParentFont = False
      ReadOnly = True
      TabOrder = 0
      Text = 'Web: the Cyclomat project pages'
    end
  end
  object OKButton: TBitBtn
    Left = 79
    Top = 178
    Width = 77
    Height = 27
    Font.Color = clBlack
    Font.Height = -13
    Font.Name = 'MS Sans Serif'
    Font.Style = [fsBold]
    ParentFont = False
    TabOrder = 1
    Kind = bkOK
    Margin = 2
    Spacing = -1
  end
end
