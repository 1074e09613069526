object Form1: TFixtureForm
  Left = $10
  object C: TFixtureControl
    Caption = #$41 + 'b'
    Ratio = -2.5e3
    Picture.Data = {
      0A0B}
  end
end
