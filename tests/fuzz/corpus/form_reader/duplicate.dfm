object Form1: TFixtureForm
  object C1: TFixtureControl
  end
  object C1: TFixtureControl
  end
end
