object A: TFixtureForm
  Sides = [sdLeft, sdTop
end
