object Form1: TFixtureForm
  object C1: TFixtureControl
    Buddy = C2
  end
  object C2: TFixturePanel
  end
end
