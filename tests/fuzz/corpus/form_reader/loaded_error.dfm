object Form1: TFixtureForm
  object W: TFixtureWidget
    Tag = 13
  end
end
