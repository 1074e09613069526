object Form1: TFixtureForm
  object C1: TFixtureControl
    Count = -1
  end
end
