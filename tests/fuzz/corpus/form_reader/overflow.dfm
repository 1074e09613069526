object A: TFixtureWidget
  Tag = 99999999999999999999
end
