inherited Form: UFgeocPrm
  OnCreate = MisisnFont.Styleg
  inline C: TFixtureControl [1]
    end
end
