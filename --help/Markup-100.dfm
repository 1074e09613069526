object BenchForm: TForm
  ClientWidth = 1200
  ClientHeight = 300
  object Generator: TKorvoHtmlGenerator
  end
  object Label1: TKorvoLabel
    Left = 0
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>1</i>'
  end
  object Label2: TKorvoLabel
    Left = 120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>2</i>'
  end
  object Label3: TKorvoLabel
    Left = 240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>3</i>'
  end
  object Label4: TKorvoLabel
    Left = 360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>4</i>'
  end
  object Label5: TKorvoLabel
    Left = 480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>5</i>'
  end
  object Label6: TKorvoLabel
    Left = 600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>6</i>'
  end
  object Label7: TKorvoLabel
    Left = 720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>7</i>'
  end
  object Label8: TKorvoLabel
    Left = 840
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>8</i>'
  end
  object Label9: TKorvoLabel
    Left = 960
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>9</i>'
  end
  object Label10: TKorvoLabel
    Left = 1080
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>10</i>'
  end
  object Label11: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>11</i>'
  end
  object Label12: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>12</i>'
  end
  object Label13: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>13</i>'
  end
  object Label14: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>14</i>'
  end
  object Label15: TKorvoLabel
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>15</i>'
  end
  object Label16: TKorvoLabel
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>16</i>'
  end
  object Label17: TKorvoLabel
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>17</i>'
  end
  object Label18: TKorvoLabel
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>18</i>'
  end
  object Label19: TKorvoLabel
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>19</i>'
  end
  object Label20: TKorvoLabel
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>20</i>'
  end
  object Label21: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>21</i>'
  end
  object Label22: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>22</i>'
  end
  object Label23: TKorvoLabel
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>23</i>'
  end
  object Label24: TKorvoLabel
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>24</i>'
  end
  object Label25: TKorvoLabel
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>25</i>'
  end
  object Label26: TKorvoLabel
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>26</i>'
  end
  object Label27: TKorvoLabel
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>27</i>'
  end
  object Label28: TKorvoLabel
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>28</i>'
  end
  object Label29: TKorvoLabel
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>29</i>'
  end
  object Label30: TKorvoLabel
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>30</i>'
  end
  object Label31: TKorvoLabel
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>31</i>'
  end
  object Label32: TKorvoLabel
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>32</i>'
  end
  object Label33: TKorvoLabel
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>33</i>'
  end
  object Label34: TKorvoLabel
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>34</i>'
  end
  object Label35: TKorvoLabel
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>35</i>'
  end
  object Label36: TKorvoLabel
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>36</i>'
  end
  object Label37: TKorvoLabel
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>37</i>'
  end
  object Label38: TKorvoLabel
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>38</i>'
  end
  object Label39: TKorvoLabel
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>39</i>'
  end
  object Label40: TKorvoLabel
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>40</i>'
  end
  object Label41: TKorvoLabel
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>41</i>'
  end
  object Label42: TKorvoLabel
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>42</i>'
  end
  object Label43: TKorvoLabel
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>43</i>'
  end
  object Label44: TKorvoLabel
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>44</i>'
  end
  object Label45: TKorvoLabel
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>45</i>'
  end
  object Label46: TKorvoLabel
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>46</i>'
  end
  object Label47: TKorvoLabel
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>47</i>'
  end
  object Label48: TKorvoLabel
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>48</i>'
  end
  object Label49: TKorvoLabel
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>49</i>'
  end
  object Label50: TKorvoLabel
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>50</i>'
  end
  object Label51: TKorvoLabel
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>51</i>'
  end
  object Label52: TKorvoLabel
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>52</i>'
  end
  object Label53: TKorvoLabel
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>53</i>'
  end
  object Label54: TKorvoLabel
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>54</i>'
  end
  object Label55: TKorvoLabel
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>55</i>'
  end
  object Label56: TKorvoLabel
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>56</i>'
  end
  object Label57: TKorvoLabel
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>57</i>'
  end
  object Label58: TKorvoLabel
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>58</i>'
  end
  object Label59: TKorvoLabel
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>59</i>'
  end
  object Label60: TKorvoLabel
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>60</i>'
  end
  object Label61: TKorvoLabel
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>61</i>'
  end
  object Label62: TKorvoLabel
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>62</i>'
  end
  object Label63: TKorvoLabel
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>63</i>'
  end
  object Label64: TKorvoLabel
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>64</i>'
  end
  object Label65: TKorvoLabel
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>65</i>'
  end
  object Label66: TKorvoLabel
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>66</i>'
  end
  object Label67: TKorvoLabel
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>67</i>'
  end
  object Label68: TKorvoLabel
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>68</i>'
  end
  object Label69: TKorvoLabel
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>69</i>'
  end
  object Label70: TKorvoLabel
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>70</i>'
  end
  object Label71: TKorvoLabel
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>71</i>'
  end
  object Label72: TKorvoLabel
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>72</i>'
  end
  object Label73: TKorvoLabel
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>73</i>'
  end
  object Label74: TKorvoLabel
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>74</i>'
  end
  object Label75: TKorvoLabel
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>75</i>'
  end
  object Label76: TKorvoLabel
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>76</i>'
  end
  object Label77: TKorvoLabel
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>77</i>'
  end
  object Label78: TKorvoLabel
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>78</i>'
  end
  object Label79: TKorvoLabel
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>79</i>'
  end
  object Label80: TKorvoLabel
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>80</i>'
  end
  object Label81: TKorvoLabel
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>81</i>'
  end
  object Label82: TKorvoLabel
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>82</i>'
  end
  object Label83: TKorvoLabel
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>83</i>'
  end
  object Label84: TKorvoLabel
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>84</i>'
  end
  object Label85: TKorvoLabel
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>85</i>'
  end
  object Label86: TKorvoLabel
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>86</i>'
  end
  object Label87: TKorvoLabel
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>87</i>'
  end
  object Label88: TKorvoLabel
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>88</i>'
  end
  object Label89: TKorvoLabel
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>89</i>'
  end
  object Label90: TKorvoLabel
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>90</i>'
  end
  object Label91: TKorvoLabel
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>91</i>'
  end
  object Label92: TKorvoLabel
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>92</i>'
  end
  object Label93: TKorvoLabel
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>93</i>'
  end
  object Label94: TKorvoLabel
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>94</i>'
  end
  object Label95: TKorvoLabel
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>95</i>'
  end
  object Label96: TKorvoLabel
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>96</i>'
  end
  object Label97: TKorvoLabel
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>97</i>'
  end
  object Label98: TKorvoLabel
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>98</i>'
  end
  object Label99: TKorvoLabel
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>99</i>'
  end
  object Label100: TKorvoLabel
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>100</i>'
  end
end
