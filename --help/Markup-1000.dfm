object BenchForm: TForm
  ClientWidth = 3840
  ClientHeight = 960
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
    Left = 1200
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>11</i>'
  end
  object Label12: TKorvoLabel
    Left = 1320
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>12</i>'
  end
  object Label13: TKorvoLabel
    Left = 1440
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>13</i>'
  end
  object Label14: TKorvoLabel
    Left = 1560
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>14</i>'
  end
  object Label15: TKorvoLabel
    Left = 1680
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>15</i>'
  end
  object Label16: TKorvoLabel
    Left = 1800
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>16</i>'
  end
  object Label17: TKorvoLabel
    Left = 1920
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>17</i>'
  end
  object Label18: TKorvoLabel
    Left = 2040
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>18</i>'
  end
  object Label19: TKorvoLabel
    Left = 2160
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>19</i>'
  end
  object Label20: TKorvoLabel
    Left = 2280
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>20</i>'
  end
  object Label21: TKorvoLabel
    Left = 2400
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>21</i>'
  end
  object Label22: TKorvoLabel
    Left = 2520
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>22</i>'
  end
  object Label23: TKorvoLabel
    Left = 2640
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>23</i>'
  end
  object Label24: TKorvoLabel
    Left = 2760
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>24</i>'
  end
  object Label25: TKorvoLabel
    Left = 2880
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>25</i>'
  end
  object Label26: TKorvoLabel
    Left = 3000
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>26</i>'
  end
  object Label27: TKorvoLabel
    Left = 3120
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>27</i>'
  end
  object Label28: TKorvoLabel
    Left = 3240
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>28</i>'
  end
  object Label29: TKorvoLabel
    Left = 3360
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>29</i>'
  end
  object Label30: TKorvoLabel
    Left = 3480
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>30</i>'
  end
  object Label31: TKorvoLabel
    Left = 3600
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>31</i>'
  end
  object Label32: TKorvoLabel
    Left = 3720
    Top = 0
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>32</i>'
  end
  object Label33: TKorvoLabel
    Left = 0
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>33</i>'
  end
  object Label34: TKorvoLabel
    Left = 120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>34</i>'
  end
  object Label35: TKorvoLabel
    Left = 240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>35</i>'
  end
  object Label36: TKorvoLabel
    Left = 360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>36</i>'
  end
  object Label37: TKorvoLabel
    Left = 480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>37</i>'
  end
  object Label38: TKorvoLabel
    Left = 600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>38</i>'
  end
  object Label39: TKorvoLabel
    Left = 720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>39</i>'
  end
  object Label40: TKorvoLabel
    Left = 840
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>40</i>'
  end
  object Label41: TKorvoLabel
    Left = 960
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>41</i>'
  end
  object Label42: TKorvoLabel
    Left = 1080
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>42</i>'
  end
  object Label43: TKorvoLabel
    Left = 1200
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>43</i>'
  end
  object Label44: TKorvoLabel
    Left = 1320
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>44</i>'
  end
  object Label45: TKorvoLabel
    Left = 1440
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>45</i>'
  end
  object Label46: TKorvoLabel
    Left = 1560
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>46</i>'
  end
  object Label47: TKorvoLabel
    Left = 1680
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>47</i>'
  end
  object Label48: TKorvoLabel
    Left = 1800
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>48</i>'
  end
  object Label49: TKorvoLabel
    Left = 1920
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>49</i>'
  end
  object Label50: TKorvoLabel
    Left = 2040
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>50</i>'
  end
  object Label51: TKorvoLabel
    Left = 2160
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>51</i>'
  end
  object Label52: TKorvoLabel
    Left = 2280
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>52</i>'
  end
  object Label53: TKorvoLabel
    Left = 2400
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>53</i>'
  end
  object Label54: TKorvoLabel
    Left = 2520
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>54</i>'
  end
  object Label55: TKorvoLabel
    Left = 2640
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>55</i>'
  end
  object Label56: TKorvoLabel
    Left = 2760
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>56</i>'
  end
  object Label57: TKorvoLabel
    Left = 2880
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>57</i>'
  end
  object Label58: TKorvoLabel
    Left = 3000
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>58</i>'
  end
  object Label59: TKorvoLabel
    Left = 3120
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>59</i>'
  end
  object Label60: TKorvoLabel
    Left = 3240
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>60</i>'
  end
  object Label61: TKorvoLabel
    Left = 3360
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>61</i>'
  end
  object Label62: TKorvoLabel
    Left = 3480
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>62</i>'
  end
  object Label63: TKorvoLabel
    Left = 3600
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>63</i>'
  end
  object Label64: TKorvoLabel
    Left = 3720
    Top = 30
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>64</i>'
  end
  object Label65: TKorvoLabel
    Left = 0
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>65</i>'
  end
  object Label66: TKorvoLabel
    Left = 120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>66</i>'
  end
  object Label67: TKorvoLabel
    Left = 240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>67</i>'
  end
  object Label68: TKorvoLabel
    Left = 360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>68</i>'
  end
  object Label69: TKorvoLabel
    Left = 480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>69</i>'
  end
  object Label70: TKorvoLabel
    Left = 600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>70</i>'
  end
  object Label71: TKorvoLabel
    Left = 720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>71</i>'
  end
  object Label72: TKorvoLabel
    Left = 840
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>72</i>'
  end
  object Label73: TKorvoLabel
    Left = 960
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>73</i>'
  end
  object Label74: TKorvoLabel
    Left = 1080
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>74</i>'
  end
  object Label75: TKorvoLabel
    Left = 1200
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>75</i>'
  end
  object Label76: TKorvoLabel
    Left = 1320
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>76</i>'
  end
  object Label77: TKorvoLabel
    Left = 1440
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>77</i>'
  end
  object Label78: TKorvoLabel
    Left = 1560
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>78</i>'
  end
  object Label79: TKorvoLabel
    Left = 1680
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>79</i>'
  end
  object Label80: TKorvoLabel
    Left = 1800
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>80</i>'
  end
  object Label81: TKorvoLabel
    Left = 1920
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>81</i>'
  end
  object Label82: TKorvoLabel
    Left = 2040
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>82</i>'
  end
  object Label83: TKorvoLabel
    Left = 2160
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>83</i>'
  end
  object Label84: TKorvoLabel
    Left = 2280
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>84</i>'
  end
  object Label85: TKorvoLabel
    Left = 2400
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>85</i>'
  end
  object Label86: TKorvoLabel
    Left = 2520
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>86</i>'
  end
  object Label87: TKorvoLabel
    Left = 2640
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>87</i>'
  end
  object Label88: TKorvoLabel
    Left = 2760
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>88</i>'
  end
  object Label89: TKorvoLabel
    Left = 2880
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>89</i>'
  end
  object Label90: TKorvoLabel
    Left = 3000
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>90</i>'
  end
  object Label91: TKorvoLabel
    Left = 3120
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>91</i>'
  end
  object Label92: TKorvoLabel
    Left = 3240
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>92</i>'
  end
  object Label93: TKorvoLabel
    Left = 3360
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>93</i>'
  end
  object Label94: TKorvoLabel
    Left = 3480
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>94</i>'
  end
  object Label95: TKorvoLabel
    Left = 3600
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>95</i>'
  end
  object Label96: TKorvoLabel
    Left = 3720
    Top = 60
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>96</i>'
  end
  object Label97: TKorvoLabel
    Left = 0
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>97</i>'
  end
  object Label98: TKorvoLabel
    Left = 120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>98</i>'
  end
  object Label99: TKorvoLabel
    Left = 240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>99</i>'
  end
  object Label100: TKorvoLabel
    Left = 360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>100</i>'
  end
  object Label101: TKorvoLabel
    Left = 480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>101</i>'
  end
  object Label102: TKorvoLabel
    Left = 600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>102</i>'
  end
  object Label103: TKorvoLabel
    Left = 720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>103</i>'
  end
  object Label104: TKorvoLabel
    Left = 840
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>104</i>'
  end
  object Label105: TKorvoLabel
    Left = 960
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>105</i>'
  end
  object Label106: TKorvoLabel
    Left = 1080
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>106</i>'
  end
  object Label107: TKorvoLabel
    Left = 1200
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>107</i>'
  end
  object Label108: TKorvoLabel
    Left = 1320
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>108</i>'
  end
  object Label109: TKorvoLabel
    Left = 1440
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>109</i>'
  end
  object Label110: TKorvoLabel
    Left = 1560
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>110</i>'
  end
  object Label111: TKorvoLabel
    Left = 1680
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>111</i>'
  end
  object Label112: TKorvoLabel
    Left = 1800
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>112</i>'
  end
  object Label113: TKorvoLabel
    Left = 1920
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>113</i>'
  end
  object Label114: TKorvoLabel
    Left = 2040
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>114</i>'
  end
  object Label115: TKorvoLabel
    Left = 2160
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>115</i>'
  end
  object Label116: TKorvoLabel
    Left = 2280
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>116</i>'
  end
  object Label117: TKorvoLabel
    Left = 2400
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>117</i>'
  end
  object Label118: TKorvoLabel
    Left = 2520
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>118</i>'
  end
  object Label119: TKorvoLabel
    Left = 2640
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>119</i>'
  end
  object Label120: TKorvoLabel
    Left = 2760
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>120</i>'
  end
  object Label121: TKorvoLabel
    Left = 2880
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>121</i>'
  end
  object Label122: TKorvoLabel
    Left = 3000
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>122</i>'
  end
  object Label123: TKorvoLabel
    Left = 3120
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>123</i>'
  end
  object Label124: TKorvoLabel
    Left = 3240
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>124</i>'
  end
  object Label125: TKorvoLabel
    Left = 3360
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>125</i>'
  end
  object Label126: TKorvoLabel
    Left = 3480
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>126</i>'
  end
  object Label127: TKorvoLabel
    Left = 3600
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>127</i>'
  end
  object Label128: TKorvoLabel
    Left = 3720
    Top = 90
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>128</i>'
  end
  object Label129: TKorvoLabel
    Left = 0
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>129</i>'
  end
  object Label130: TKorvoLabel
    Left = 120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>130</i>'
  end
  object Label131: TKorvoLabel
    Left = 240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>131</i>'
  end
  object Label132: TKorvoLabel
    Left = 360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>132</i>'
  end
  object Label133: TKorvoLabel
    Left = 480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>133</i>'
  end
  object Label134: TKorvoLabel
    Left = 600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>134</i>'
  end
  object Label135: TKorvoLabel
    Left = 720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>135</i>'
  end
  object Label136: TKorvoLabel
    Left = 840
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>136</i>'
  end
  object Label137: TKorvoLabel
    Left = 960
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>137</i>'
  end
  object Label138: TKorvoLabel
    Left = 1080
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>138</i>'
  end
  object Label139: TKorvoLabel
    Left = 1200
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>139</i>'
  end
  object Label140: TKorvoLabel
    Left = 1320
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>140</i>'
  end
  object Label141: TKorvoLabel
    Left = 1440
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>141</i>'
  end
  object Label142: TKorvoLabel
    Left = 1560
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>142</i>'
  end
  object Label143: TKorvoLabel
    Left = 1680
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>143</i>'
  end
  object Label144: TKorvoLabel
    Left = 1800
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>144</i>'
  end
  object Label145: TKorvoLabel
    Left = 1920
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>145</i>'
  end
  object Label146: TKorvoLabel
    Left = 2040
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>146</i>'
  end
  object Label147: TKorvoLabel
    Left = 2160
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>147</i>'
  end
  object Label148: TKorvoLabel
    Left = 2280
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>148</i>'
  end
  object Label149: TKorvoLabel
    Left = 2400
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>149</i>'
  end
  object Label150: TKorvoLabel
    Left = 2520
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>150</i>'
  end
  object Label151: TKorvoLabel
    Left = 2640
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>151</i>'
  end
  object Label152: TKorvoLabel
    Left = 2760
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>152</i>'
  end
  object Label153: TKorvoLabel
    Left = 2880
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>153</i>'
  end
  object Label154: TKorvoLabel
    Left = 3000
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>154</i>'
  end
  object Label155: TKorvoLabel
    Left = 3120
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>155</i>'
  end
  object Label156: TKorvoLabel
    Left = 3240
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>156</i>'
  end
  object Label157: TKorvoLabel
    Left = 3360
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>157</i>'
  end
  object Label158: TKorvoLabel
    Left = 3480
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>158</i>'
  end
  object Label159: TKorvoLabel
    Left = 3600
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>159</i>'
  end
  object Label160: TKorvoLabel
    Left = 3720
    Top = 120
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>160</i>'
  end
  object Label161: TKorvoLabel
    Left = 0
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>161</i>'
  end
  object Label162: TKorvoLabel
    Left = 120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>162</i>'
  end
  object Label163: TKorvoLabel
    Left = 240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>163</i>'
  end
  object Label164: TKorvoLabel
    Left = 360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>164</i>'
  end
  object Label165: TKorvoLabel
    Left = 480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>165</i>'
  end
  object Label166: TKorvoLabel
    Left = 600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>166</i>'
  end
  object Label167: TKorvoLabel
    Left = 720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>167</i>'
  end
  object Label168: TKorvoLabel
    Left = 840
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>168</i>'
  end
  object Label169: TKorvoLabel
    Left = 960
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>169</i>'
  end
  object Label170: TKorvoLabel
    Left = 1080
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>170</i>'
  end
  object Label171: TKorvoLabel
    Left = 1200
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>171</i>'
  end
  object Label172: TKorvoLabel
    Left = 1320
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>172</i>'
  end
  object Label173: TKorvoLabel
    Left = 1440
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>173</i>'
  end
  object Label174: TKorvoLabel
    Left = 1560
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>174</i>'
  end
  object Label175: TKorvoLabel
    Left = 1680
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>175</i>'
  end
  object Label176: TKorvoLabel
    Left = 1800
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>176</i>'
  end
  object Label177: TKorvoLabel
    Left = 1920
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>177</i>'
  end
  object Label178: TKorvoLabel
    Left = 2040
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>178</i>'
  end
  object Label179: TKorvoLabel
    Left = 2160
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>179</i>'
  end
  object Label180: TKorvoLabel
    Left = 2280
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>180</i>'
  end
  object Label181: TKorvoLabel
    Left = 2400
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>181</i>'
  end
  object Label182: TKorvoLabel
    Left = 2520
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>182</i>'
  end
  object Label183: TKorvoLabel
    Left = 2640
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>183</i>'
  end
  object Label184: TKorvoLabel
    Left = 2760
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>184</i>'
  end
  object Label185: TKorvoLabel
    Left = 2880
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>185</i>'
  end
  object Label186: TKorvoLabel
    Left = 3000
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>186</i>'
  end
  object Label187: TKorvoLabel
    Left = 3120
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>187</i>'
  end
  object Label188: TKorvoLabel
    Left = 3240
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>188</i>'
  end
  object Label189: TKorvoLabel
    Left = 3360
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>189</i>'
  end
  object Label190: TKorvoLabel
    Left = 3480
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>190</i>'
  end
  object Label191: TKorvoLabel
    Left = 3600
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>191</i>'
  end
  object Label192: TKorvoLabel
    Left = 3720
    Top = 150
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>192</i>'
  end
  object Label193: TKorvoLabel
    Left = 0
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>193</i>'
  end
  object Label194: TKorvoLabel
    Left = 120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>194</i>'
  end
  object Label195: TKorvoLabel
    Left = 240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>195</i>'
  end
  object Label196: TKorvoLabel
    Left = 360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>196</i>'
  end
  object Label197: TKorvoLabel
    Left = 480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>197</i>'
  end
  object Label198: TKorvoLabel
    Left = 600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>198</i>'
  end
  object Label199: TKorvoLabel
    Left = 720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>199</i>'
  end
  object Label200: TKorvoLabel
    Left = 840
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>200</i>'
  end
  object Label201: TKorvoLabel
    Left = 960
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>201</i>'
  end
  object Label202: TKorvoLabel
    Left = 1080
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>202</i>'
  end
  object Label203: TKorvoLabel
    Left = 1200
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>203</i>'
  end
  object Label204: TKorvoLabel
    Left = 1320
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>204</i>'
  end
  object Label205: TKorvoLabel
    Left = 1440
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>205</i>'
  end
  object Label206: TKorvoLabel
    Left = 1560
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>206</i>'
  end
  object Label207: TKorvoLabel
    Left = 1680
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>207</i>'
  end
  object Label208: TKorvoLabel
    Left = 1800
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>208</i>'
  end
  object Label209: TKorvoLabel
    Left = 1920
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>209</i>'
  end
  object Label210: TKorvoLabel
    Left = 2040
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>210</i>'
  end
  object Label211: TKorvoLabel
    Left = 2160
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>211</i>'
  end
  object Label212: TKorvoLabel
    Left = 2280
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>212</i>'
  end
  object Label213: TKorvoLabel
    Left = 2400
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>213</i>'
  end
  object Label214: TKorvoLabel
    Left = 2520
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>214</i>'
  end
  object Label215: TKorvoLabel
    Left = 2640
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>215</i>'
  end
  object Label216: TKorvoLabel
    Left = 2760
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>216</i>'
  end
  object Label217: TKorvoLabel
    Left = 2880
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>217</i>'
  end
  object Label218: TKorvoLabel
    Left = 3000
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>218</i>'
  end
  object Label219: TKorvoLabel
    Left = 3120
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>219</i>'
  end
  object Label220: TKorvoLabel
    Left = 3240
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>220</i>'
  end
  object Label221: TKorvoLabel
    Left = 3360
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>221</i>'
  end
  object Label222: TKorvoLabel
    Left = 3480
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>222</i>'
  end
  object Label223: TKorvoLabel
    Left = 3600
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>223</i>'
  end
  object Label224: TKorvoLabel
    Left = 3720
    Top = 180
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>224</i>'
  end
  object Label225: TKorvoLabel
    Left = 0
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>225</i>'
  end
  object Label226: TKorvoLabel
    Left = 120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>226</i>'
  end
  object Label227: TKorvoLabel
    Left = 240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>227</i>'
  end
  object Label228: TKorvoLabel
    Left = 360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>228</i>'
  end
  object Label229: TKorvoLabel
    Left = 480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>229</i>'
  end
  object Label230: TKorvoLabel
    Left = 600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>230</i>'
  end
  object Label231: TKorvoLabel
    Left = 720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>231</i>'
  end
  object Label232: TKorvoLabel
    Left = 840
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>232</i>'
  end
  object Label233: TKorvoLabel
    Left = 960
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>233</i>'
  end
  object Label234: TKorvoLabel
    Left = 1080
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>234</i>'
  end
  object Label235: TKorvoLabel
    Left = 1200
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>235</i>'
  end
  object Label236: TKorvoLabel
    Left = 1320
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>236</i>'
  end
  object Label237: TKorvoLabel
    Left = 1440
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>237</i>'
  end
  object Label238: TKorvoLabel
    Left = 1560
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>238</i>'
  end
  object Label239: TKorvoLabel
    Left = 1680
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>239</i>'
  end
  object Label240: TKorvoLabel
    Left = 1800
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>240</i>'
  end
  object Label241: TKorvoLabel
    Left = 1920
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>241</i>'
  end
  object Label242: TKorvoLabel
    Left = 2040
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>242</i>'
  end
  object Label243: TKorvoLabel
    Left = 2160
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>243</i>'
  end
  object Label244: TKorvoLabel
    Left = 2280
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>244</i>'
  end
  object Label245: TKorvoLabel
    Left = 2400
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>245</i>'
  end
  object Label246: TKorvoLabel
    Left = 2520
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>246</i>'
  end
  object Label247: TKorvoLabel
    Left = 2640
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>247</i>'
  end
  object Label248: TKorvoLabel
    Left = 2760
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>248</i>'
  end
  object Label249: TKorvoLabel
    Left = 2880
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>249</i>'
  end
  object Label250: TKorvoLabel
    Left = 3000
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>250</i>'
  end
  object Label251: TKorvoLabel
    Left = 3120
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>251</i>'
  end
  object Label252: TKorvoLabel
    Left = 3240
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>252</i>'
  end
  object Label253: TKorvoLabel
    Left = 3360
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>253</i>'
  end
  object Label254: TKorvoLabel
    Left = 3480
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>254</i>'
  end
  object Label255: TKorvoLabel
    Left = 3600
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>255</i>'
  end
  object Label256: TKorvoLabel
    Left = 3720
    Top = 210
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>256</i>'
  end
  object Label257: TKorvoLabel
    Left = 0
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>257</i>'
  end
  object Label258: TKorvoLabel
    Left = 120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>258</i>'
  end
  object Label259: TKorvoLabel
    Left = 240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>259</i>'
  end
  object Label260: TKorvoLabel
    Left = 360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>260</i>'
  end
  object Label261: TKorvoLabel
    Left = 480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>261</i>'
  end
  object Label262: TKorvoLabel
    Left = 600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>262</i>'
  end
  object Label263: TKorvoLabel
    Left = 720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>263</i>'
  end
  object Label264: TKorvoLabel
    Left = 840
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>264</i>'
  end
  object Label265: TKorvoLabel
    Left = 960
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>265</i>'
  end
  object Label266: TKorvoLabel
    Left = 1080
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>266</i>'
  end
  object Label267: TKorvoLabel
    Left = 1200
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>267</i>'
  end
  object Label268: TKorvoLabel
    Left = 1320
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>268</i>'
  end
  object Label269: TKorvoLabel
    Left = 1440
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>269</i>'
  end
  object Label270: TKorvoLabel
    Left = 1560
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>270</i>'
  end
  object Label271: TKorvoLabel
    Left = 1680
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>271</i>'
  end
  object Label272: TKorvoLabel
    Left = 1800
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>272</i>'
  end
  object Label273: TKorvoLabel
    Left = 1920
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>273</i>'
  end
  object Label274: TKorvoLabel
    Left = 2040
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>274</i>'
  end
  object Label275: TKorvoLabel
    Left = 2160
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>275</i>'
  end
  object Label276: TKorvoLabel
    Left = 2280
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>276</i>'
  end
  object Label277: TKorvoLabel
    Left = 2400
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>277</i>'
  end
  object Label278: TKorvoLabel
    Left = 2520
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>278</i>'
  end
  object Label279: TKorvoLabel
    Left = 2640
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>279</i>'
  end
  object Label280: TKorvoLabel
    Left = 2760
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>280</i>'
  end
  object Label281: TKorvoLabel
    Left = 2880
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>281</i>'
  end
  object Label282: TKorvoLabel
    Left = 3000
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>282</i>'
  end
  object Label283: TKorvoLabel
    Left = 3120
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>283</i>'
  end
  object Label284: TKorvoLabel
    Left = 3240
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>284</i>'
  end
  object Label285: TKorvoLabel
    Left = 3360
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>285</i>'
  end
  object Label286: TKorvoLabel
    Left = 3480
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>286</i>'
  end
  object Label287: TKorvoLabel
    Left = 3600
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>287</i>'
  end
  object Label288: TKorvoLabel
    Left = 3720
    Top = 240
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>288</i>'
  end
  object Label289: TKorvoLabel
    Left = 0
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>289</i>'
  end
  object Label290: TKorvoLabel
    Left = 120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>290</i>'
  end
  object Label291: TKorvoLabel
    Left = 240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>291</i>'
  end
  object Label292: TKorvoLabel
    Left = 360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>292</i>'
  end
  object Label293: TKorvoLabel
    Left = 480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>293</i>'
  end
  object Label294: TKorvoLabel
    Left = 600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>294</i>'
  end
  object Label295: TKorvoLabel
    Left = 720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>295</i>'
  end
  object Label296: TKorvoLabel
    Left = 840
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>296</i>'
  end
  object Label297: TKorvoLabel
    Left = 960
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>297</i>'
  end
  object Label298: TKorvoLabel
    Left = 1080
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>298</i>'
  end
  object Label299: TKorvoLabel
    Left = 1200
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>299</i>'
  end
  object Label300: TKorvoLabel
    Left = 1320
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>300</i>'
  end
  object Label301: TKorvoLabel
    Left = 1440
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>301</i>'
  end
  object Label302: TKorvoLabel
    Left = 1560
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>302</i>'
  end
  object Label303: TKorvoLabel
    Left = 1680
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>303</i>'
  end
  object Label304: TKorvoLabel
    Left = 1800
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>304</i>'
  end
  object Label305: TKorvoLabel
    Left = 1920
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>305</i>'
  end
  object Label306: TKorvoLabel
    Left = 2040
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>306</i>'
  end
  object Label307: TKorvoLabel
    Left = 2160
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>307</i>'
  end
  object Label308: TKorvoLabel
    Left = 2280
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>308</i>'
  end
  object Label309: TKorvoLabel
    Left = 2400
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>309</i>'
  end
  object Label310: TKorvoLabel
    Left = 2520
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>310</i>'
  end
  object Label311: TKorvoLabel
    Left = 2640
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>311</i>'
  end
  object Label312: TKorvoLabel
    Left = 2760
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>312</i>'
  end
  object Label313: TKorvoLabel
    Left = 2880
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>313</i>'
  end
  object Label314: TKorvoLabel
    Left = 3000
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>314</i>'
  end
  object Label315: TKorvoLabel
    Left = 3120
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>315</i>'
  end
  object Label316: TKorvoLabel
    Left = 3240
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>316</i>'
  end
  object Label317: TKorvoLabel
    Left = 3360
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>317</i>'
  end
  object Label318: TKorvoLabel
    Left = 3480
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>318</i>'
  end
  object Label319: TKorvoLabel
    Left = 3600
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>319</i>'
  end
  object Label320: TKorvoLabel
    Left = 3720
    Top = 270
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>320</i>'
  end
  object Label321: TKorvoLabel
    Left = 0
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>321</i>'
  end
  object Label322: TKorvoLabel
    Left = 120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>322</i>'
  end
  object Label323: TKorvoLabel
    Left = 240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>323</i>'
  end
  object Label324: TKorvoLabel
    Left = 360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>324</i>'
  end
  object Label325: TKorvoLabel
    Left = 480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>325</i>'
  end
  object Label326: TKorvoLabel
    Left = 600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>326</i>'
  end
  object Label327: TKorvoLabel
    Left = 720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>327</i>'
  end
  object Label328: TKorvoLabel
    Left = 840
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>328</i>'
  end
  object Label329: TKorvoLabel
    Left = 960
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>329</i>'
  end
  object Label330: TKorvoLabel
    Left = 1080
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>330</i>'
  end
  object Label331: TKorvoLabel
    Left = 1200
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>331</i>'
  end
  object Label332: TKorvoLabel
    Left = 1320
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>332</i>'
  end
  object Label333: TKorvoLabel
    Left = 1440
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>333</i>'
  end
  object Label334: TKorvoLabel
    Left = 1560
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>334</i>'
  end
  object Label335: TKorvoLabel
    Left = 1680
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>335</i>'
  end
  object Label336: TKorvoLabel
    Left = 1800
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>336</i>'
  end
  object Label337: TKorvoLabel
    Left = 1920
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>337</i>'
  end
  object Label338: TKorvoLabel
    Left = 2040
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>338</i>'
  end
  object Label339: TKorvoLabel
    Left = 2160
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>339</i>'
  end
  object Label340: TKorvoLabel
    Left = 2280
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>340</i>'
  end
  object Label341: TKorvoLabel
    Left = 2400
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>341</i>'
  end
  object Label342: TKorvoLabel
    Left = 2520
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>342</i>'
  end
  object Label343: TKorvoLabel
    Left = 2640
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>343</i>'
  end
  object Label344: TKorvoLabel
    Left = 2760
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>344</i>'
  end
  object Label345: TKorvoLabel
    Left = 2880
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>345</i>'
  end
  object Label346: TKorvoLabel
    Left = 3000
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>346</i>'
  end
  object Label347: TKorvoLabel
    Left = 3120
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>347</i>'
  end
  object Label348: TKorvoLabel
    Left = 3240
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>348</i>'
  end
  object Label349: TKorvoLabel
    Left = 3360
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>349</i>'
  end
  object Label350: TKorvoLabel
    Left = 3480
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>350</i>'
  end
  object Label351: TKorvoLabel
    Left = 3600
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>351</i>'
  end
  object Label352: TKorvoLabel
    Left = 3720
    Top = 300
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>352</i>'
  end
  object Label353: TKorvoLabel
    Left = 0
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>353</i>'
  end
  object Label354: TKorvoLabel
    Left = 120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>354</i>'
  end
  object Label355: TKorvoLabel
    Left = 240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>355</i>'
  end
  object Label356: TKorvoLabel
    Left = 360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>356</i>'
  end
  object Label357: TKorvoLabel
    Left = 480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>357</i>'
  end
  object Label358: TKorvoLabel
    Left = 600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>358</i>'
  end
  object Label359: TKorvoLabel
    Left = 720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>359</i>'
  end
  object Label360: TKorvoLabel
    Left = 840
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>360</i>'
  end
  object Label361: TKorvoLabel
    Left = 960
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>361</i>'
  end
  object Label362: TKorvoLabel
    Left = 1080
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>362</i>'
  end
  object Label363: TKorvoLabel
    Left = 1200
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>363</i>'
  end
  object Label364: TKorvoLabel
    Left = 1320
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>364</i>'
  end
  object Label365: TKorvoLabel
    Left = 1440
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>365</i>'
  end
  object Label366: TKorvoLabel
    Left = 1560
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>366</i>'
  end
  object Label367: TKorvoLabel
    Left = 1680
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>367</i>'
  end
  object Label368: TKorvoLabel
    Left = 1800
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>368</i>'
  end
  object Label369: TKorvoLabel
    Left = 1920
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>369</i>'
  end
  object Label370: TKorvoLabel
    Left = 2040
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>370</i>'
  end
  object Label371: TKorvoLabel
    Left = 2160
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>371</i>'
  end
  object Label372: TKorvoLabel
    Left = 2280
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>372</i>'
  end
  object Label373: TKorvoLabel
    Left = 2400
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>373</i>'
  end
  object Label374: TKorvoLabel
    Left = 2520
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>374</i>'
  end
  object Label375: TKorvoLabel
    Left = 2640
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>375</i>'
  end
  object Label376: TKorvoLabel
    Left = 2760
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>376</i>'
  end
  object Label377: TKorvoLabel
    Left = 2880
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>377</i>'
  end
  object Label378: TKorvoLabel
    Left = 3000
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>378</i>'
  end
  object Label379: TKorvoLabel
    Left = 3120
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>379</i>'
  end
  object Label380: TKorvoLabel
    Left = 3240
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>380</i>'
  end
  object Label381: TKorvoLabel
    Left = 3360
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>381</i>'
  end
  object Label382: TKorvoLabel
    Left = 3480
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>382</i>'
  end
  object Label383: TKorvoLabel
    Left = 3600
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>383</i>'
  end
  object Label384: TKorvoLabel
    Left = 3720
    Top = 330
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>384</i>'
  end
  object Label385: TKorvoLabel
    Left = 0
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>385</i>'
  end
  object Label386: TKorvoLabel
    Left = 120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>386</i>'
  end
  object Label387: TKorvoLabel
    Left = 240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>387</i>'
  end
  object Label388: TKorvoLabel
    Left = 360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>388</i>'
  end
  object Label389: TKorvoLabel
    Left = 480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>389</i>'
  end
  object Label390: TKorvoLabel
    Left = 600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>390</i>'
  end
  object Label391: TKorvoLabel
    Left = 720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>391</i>'
  end
  object Label392: TKorvoLabel
    Left = 840
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>392</i>'
  end
  object Label393: TKorvoLabel
    Left = 960
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>393</i>'
  end
  object Label394: TKorvoLabel
    Left = 1080
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>394</i>'
  end
  object Label395: TKorvoLabel
    Left = 1200
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>395</i>'
  end
  object Label396: TKorvoLabel
    Left = 1320
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>396</i>'
  end
  object Label397: TKorvoLabel
    Left = 1440
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>397</i>'
  end
  object Label398: TKorvoLabel
    Left = 1560
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>398</i>'
  end
  object Label399: TKorvoLabel
    Left = 1680
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>399</i>'
  end
  object Label400: TKorvoLabel
    Left = 1800
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>400</i>'
  end
  object Label401: TKorvoLabel
    Left = 1920
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>401</i>'
  end
  object Label402: TKorvoLabel
    Left = 2040
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>402</i>'
  end
  object Label403: TKorvoLabel
    Left = 2160
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>403</i>'
  end
  object Label404: TKorvoLabel
    Left = 2280
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>404</i>'
  end
  object Label405: TKorvoLabel
    Left = 2400
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>405</i>'
  end
  object Label406: TKorvoLabel
    Left = 2520
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>406</i>'
  end
  object Label407: TKorvoLabel
    Left = 2640
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>407</i>'
  end
  object Label408: TKorvoLabel
    Left = 2760
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>408</i>'
  end
  object Label409: TKorvoLabel
    Left = 2880
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>409</i>'
  end
  object Label410: TKorvoLabel
    Left = 3000
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>410</i>'
  end
  object Label411: TKorvoLabel
    Left = 3120
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>411</i>'
  end
  object Label412: TKorvoLabel
    Left = 3240
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>412</i>'
  end
  object Label413: TKorvoLabel
    Left = 3360
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>413</i>'
  end
  object Label414: TKorvoLabel
    Left = 3480
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>414</i>'
  end
  object Label415: TKorvoLabel
    Left = 3600
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>415</i>'
  end
  object Label416: TKorvoLabel
    Left = 3720
    Top = 360
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>416</i>'
  end
  object Label417: TKorvoLabel
    Left = 0
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>417</i>'
  end
  object Label418: TKorvoLabel
    Left = 120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>418</i>'
  end
  object Label419: TKorvoLabel
    Left = 240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>419</i>'
  end
  object Label420: TKorvoLabel
    Left = 360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>420</i>'
  end
  object Label421: TKorvoLabel
    Left = 480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>421</i>'
  end
  object Label422: TKorvoLabel
    Left = 600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>422</i>'
  end
  object Label423: TKorvoLabel
    Left = 720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>423</i>'
  end
  object Label424: TKorvoLabel
    Left = 840
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>424</i>'
  end
  object Label425: TKorvoLabel
    Left = 960
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>425</i>'
  end
  object Label426: TKorvoLabel
    Left = 1080
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>426</i>'
  end
  object Label427: TKorvoLabel
    Left = 1200
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>427</i>'
  end
  object Label428: TKorvoLabel
    Left = 1320
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>428</i>'
  end
  object Label429: TKorvoLabel
    Left = 1440
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>429</i>'
  end
  object Label430: TKorvoLabel
    Left = 1560
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>430</i>'
  end
  object Label431: TKorvoLabel
    Left = 1680
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>431</i>'
  end
  object Label432: TKorvoLabel
    Left = 1800
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>432</i>'
  end
  object Label433: TKorvoLabel
    Left = 1920
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>433</i>'
  end
  object Label434: TKorvoLabel
    Left = 2040
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>434</i>'
  end
  object Label435: TKorvoLabel
    Left = 2160
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>435</i>'
  end
  object Label436: TKorvoLabel
    Left = 2280
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>436</i>'
  end
  object Label437: TKorvoLabel
    Left = 2400
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>437</i>'
  end
  object Label438: TKorvoLabel
    Left = 2520
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>438</i>'
  end
  object Label439: TKorvoLabel
    Left = 2640
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>439</i>'
  end
  object Label440: TKorvoLabel
    Left = 2760
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>440</i>'
  end
  object Label441: TKorvoLabel
    Left = 2880
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>441</i>'
  end
  object Label442: TKorvoLabel
    Left = 3000
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>442</i>'
  end
  object Label443: TKorvoLabel
    Left = 3120
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>443</i>'
  end
  object Label444: TKorvoLabel
    Left = 3240
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>444</i>'
  end
  object Label445: TKorvoLabel
    Left = 3360
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>445</i>'
  end
  object Label446: TKorvoLabel
    Left = 3480
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>446</i>'
  end
  object Label447: TKorvoLabel
    Left = 3600
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>447</i>'
  end
  object Label448: TKorvoLabel
    Left = 3720
    Top = 390
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>448</i>'
  end
  object Label449: TKorvoLabel
    Left = 0
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>449</i>'
  end
  object Label450: TKorvoLabel
    Left = 120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>450</i>'
  end
  object Label451: TKorvoLabel
    Left = 240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>451</i>'
  end
  object Label452: TKorvoLabel
    Left = 360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>452</i>'
  end
  object Label453: TKorvoLabel
    Left = 480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>453</i>'
  end
  object Label454: TKorvoLabel
    Left = 600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>454</i>'
  end
  object Label455: TKorvoLabel
    Left = 720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>455</i>'
  end
  object Label456: TKorvoLabel
    Left = 840
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>456</i>'
  end
  object Label457: TKorvoLabel
    Left = 960
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>457</i>'
  end
  object Label458: TKorvoLabel
    Left = 1080
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>458</i>'
  end
  object Label459: TKorvoLabel
    Left = 1200
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>459</i>'
  end
  object Label460: TKorvoLabel
    Left = 1320
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>460</i>'
  end
  object Label461: TKorvoLabel
    Left = 1440
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>461</i>'
  end
  object Label462: TKorvoLabel
    Left = 1560
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>462</i>'
  end
  object Label463: TKorvoLabel
    Left = 1680
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>463</i>'
  end
  object Label464: TKorvoLabel
    Left = 1800
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>464</i>'
  end
  object Label465: TKorvoLabel
    Left = 1920
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>465</i>'
  end
  object Label466: TKorvoLabel
    Left = 2040
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>466</i>'
  end
  object Label467: TKorvoLabel
    Left = 2160
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>467</i>'
  end
  object Label468: TKorvoLabel
    Left = 2280
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>468</i>'
  end
  object Label469: TKorvoLabel
    Left = 2400
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>469</i>'
  end
  object Label470: TKorvoLabel
    Left = 2520
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>470</i>'
  end
  object Label471: TKorvoLabel
    Left = 2640
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>471</i>'
  end
  object Label472: TKorvoLabel
    Left = 2760
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>472</i>'
  end
  object Label473: TKorvoLabel
    Left = 2880
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>473</i>'
  end
  object Label474: TKorvoLabel
    Left = 3000
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>474</i>'
  end
  object Label475: TKorvoLabel
    Left = 3120
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>475</i>'
  end
  object Label476: TKorvoLabel
    Left = 3240
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>476</i>'
  end
  object Label477: TKorvoLabel
    Left = 3360
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>477</i>'
  end
  object Label478: TKorvoLabel
    Left = 3480
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>478</i>'
  end
  object Label479: TKorvoLabel
    Left = 3600
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>479</i>'
  end
  object Label480: TKorvoLabel
    Left = 3720
    Top = 420
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>480</i>'
  end
  object Label481: TKorvoLabel
    Left = 0
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>481</i>'
  end
  object Label482: TKorvoLabel
    Left = 120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>482</i>'
  end
  object Label483: TKorvoLabel
    Left = 240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>483</i>'
  end
  object Label484: TKorvoLabel
    Left = 360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>484</i>'
  end
  object Label485: TKorvoLabel
    Left = 480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>485</i>'
  end
  object Label486: TKorvoLabel
    Left = 600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>486</i>'
  end
  object Label487: TKorvoLabel
    Left = 720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>487</i>'
  end
  object Label488: TKorvoLabel
    Left = 840
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>488</i>'
  end
  object Label489: TKorvoLabel
    Left = 960
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>489</i>'
  end
  object Label490: TKorvoLabel
    Left = 1080
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>490</i>'
  end
  object Label491: TKorvoLabel
    Left = 1200
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>491</i>'
  end
  object Label492: TKorvoLabel
    Left = 1320
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>492</i>'
  end
  object Label493: TKorvoLabel
    Left = 1440
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>493</i>'
  end
  object Label494: TKorvoLabel
    Left = 1560
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>494</i>'
  end
  object Label495: TKorvoLabel
    Left = 1680
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>495</i>'
  end
  object Label496: TKorvoLabel
    Left = 1800
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>496</i>'
  end
  object Label497: TKorvoLabel
    Left = 1920
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>497</i>'
  end
  object Label498: TKorvoLabel
    Left = 2040
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>498</i>'
  end
  object Label499: TKorvoLabel
    Left = 2160
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>499</i>'
  end
  object Label500: TKorvoLabel
    Left = 2280
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>500</i>'
  end
  object Label501: TKorvoLabel
    Left = 2400
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>501</i>'
  end
  object Label502: TKorvoLabel
    Left = 2520
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>502</i>'
  end
  object Label503: TKorvoLabel
    Left = 2640
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>503</i>'
  end
  object Label504: TKorvoLabel
    Left = 2760
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>504</i>'
  end
  object Label505: TKorvoLabel
    Left = 2880
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>505</i>'
  end
  object Label506: TKorvoLabel
    Left = 3000
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>506</i>'
  end
  object Label507: TKorvoLabel
    Left = 3120
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>507</i>'
  end
  object Label508: TKorvoLabel
    Left = 3240
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>508</i>'
  end
  object Label509: TKorvoLabel
    Left = 3360
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>509</i>'
  end
  object Label510: TKorvoLabel
    Left = 3480
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>510</i>'
  end
  object Label511: TKorvoLabel
    Left = 3600
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>511</i>'
  end
  object Label512: TKorvoLabel
    Left = 3720
    Top = 450
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>512</i>'
  end
  object Label513: TKorvoLabel
    Left = 0
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>513</i>'
  end
  object Label514: TKorvoLabel
    Left = 120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>514</i>'
  end
  object Label515: TKorvoLabel
    Left = 240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>515</i>'
  end
  object Label516: TKorvoLabel
    Left = 360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>516</i>'
  end
  object Label517: TKorvoLabel
    Left = 480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>517</i>'
  end
  object Label518: TKorvoLabel
    Left = 600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>518</i>'
  end
  object Label519: TKorvoLabel
    Left = 720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>519</i>'
  end
  object Label520: TKorvoLabel
    Left = 840
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>520</i>'
  end
  object Label521: TKorvoLabel
    Left = 960
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>521</i>'
  end
  object Label522: TKorvoLabel
    Left = 1080
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>522</i>'
  end
  object Label523: TKorvoLabel
    Left = 1200
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>523</i>'
  end
  object Label524: TKorvoLabel
    Left = 1320
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>524</i>'
  end
  object Label525: TKorvoLabel
    Left = 1440
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>525</i>'
  end
  object Label526: TKorvoLabel
    Left = 1560
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>526</i>'
  end
  object Label527: TKorvoLabel
    Left = 1680
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>527</i>'
  end
  object Label528: TKorvoLabel
    Left = 1800
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>528</i>'
  end
  object Label529: TKorvoLabel
    Left = 1920
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>529</i>'
  end
  object Label530: TKorvoLabel
    Left = 2040
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>530</i>'
  end
  object Label531: TKorvoLabel
    Left = 2160
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>531</i>'
  end
  object Label532: TKorvoLabel
    Left = 2280
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>532</i>'
  end
  object Label533: TKorvoLabel
    Left = 2400
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>533</i>'
  end
  object Label534: TKorvoLabel
    Left = 2520
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>534</i>'
  end
  object Label535: TKorvoLabel
    Left = 2640
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>535</i>'
  end
  object Label536: TKorvoLabel
    Left = 2760
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>536</i>'
  end
  object Label537: TKorvoLabel
    Left = 2880
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>537</i>'
  end
  object Label538: TKorvoLabel
    Left = 3000
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>538</i>'
  end
  object Label539: TKorvoLabel
    Left = 3120
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>539</i>'
  end
  object Label540: TKorvoLabel
    Left = 3240
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>540</i>'
  end
  object Label541: TKorvoLabel
    Left = 3360
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>541</i>'
  end
  object Label542: TKorvoLabel
    Left = 3480
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>542</i>'
  end
  object Label543: TKorvoLabel
    Left = 3600
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>543</i>'
  end
  object Label544: TKorvoLabel
    Left = 3720
    Top = 480
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>544</i>'
  end
  object Label545: TKorvoLabel
    Left = 0
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>545</i>'
  end
  object Label546: TKorvoLabel
    Left = 120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>546</i>'
  end
  object Label547: TKorvoLabel
    Left = 240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>547</i>'
  end
  object Label548: TKorvoLabel
    Left = 360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>548</i>'
  end
  object Label549: TKorvoLabel
    Left = 480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>549</i>'
  end
  object Label550: TKorvoLabel
    Left = 600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>550</i>'
  end
  object Label551: TKorvoLabel
    Left = 720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>551</i>'
  end
  object Label552: TKorvoLabel
    Left = 840
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>552</i>'
  end
  object Label553: TKorvoLabel
    Left = 960
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>553</i>'
  end
  object Label554: TKorvoLabel
    Left = 1080
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>554</i>'
  end
  object Label555: TKorvoLabel
    Left = 1200
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>555</i>'
  end
  object Label556: TKorvoLabel
    Left = 1320
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>556</i>'
  end
  object Label557: TKorvoLabel
    Left = 1440
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>557</i>'
  end
  object Label558: TKorvoLabel
    Left = 1560
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>558</i>'
  end
  object Label559: TKorvoLabel
    Left = 1680
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>559</i>'
  end
  object Label560: TKorvoLabel
    Left = 1800
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>560</i>'
  end
  object Label561: TKorvoLabel
    Left = 1920
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>561</i>'
  end
  object Label562: TKorvoLabel
    Left = 2040
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>562</i>'
  end
  object Label563: TKorvoLabel
    Left = 2160
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>563</i>'
  end
  object Label564: TKorvoLabel
    Left = 2280
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>564</i>'
  end
  object Label565: TKorvoLabel
    Left = 2400
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>565</i>'
  end
  object Label566: TKorvoLabel
    Left = 2520
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>566</i>'
  end
  object Label567: TKorvoLabel
    Left = 2640
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>567</i>'
  end
  object Label568: TKorvoLabel
    Left = 2760
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>568</i>'
  end
  object Label569: TKorvoLabel
    Left = 2880
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>569</i>'
  end
  object Label570: TKorvoLabel
    Left = 3000
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>570</i>'
  end
  object Label571: TKorvoLabel
    Left = 3120
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>571</i>'
  end
  object Label572: TKorvoLabel
    Left = 3240
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>572</i>'
  end
  object Label573: TKorvoLabel
    Left = 3360
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>573</i>'
  end
  object Label574: TKorvoLabel
    Left = 3480
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>574</i>'
  end
  object Label575: TKorvoLabel
    Left = 3600
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>575</i>'
  end
  object Label576: TKorvoLabel
    Left = 3720
    Top = 510
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>576</i>'
  end
  object Label577: TKorvoLabel
    Left = 0
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>577</i>'
  end
  object Label578: TKorvoLabel
    Left = 120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>578</i>'
  end
  object Label579: TKorvoLabel
    Left = 240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>579</i>'
  end
  object Label580: TKorvoLabel
    Left = 360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>580</i>'
  end
  object Label581: TKorvoLabel
    Left = 480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>581</i>'
  end
  object Label582: TKorvoLabel
    Left = 600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>582</i>'
  end
  object Label583: TKorvoLabel
    Left = 720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>583</i>'
  end
  object Label584: TKorvoLabel
    Left = 840
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>584</i>'
  end
  object Label585: TKorvoLabel
    Left = 960
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>585</i>'
  end
  object Label586: TKorvoLabel
    Left = 1080
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>586</i>'
  end
  object Label587: TKorvoLabel
    Left = 1200
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>587</i>'
  end
  object Label588: TKorvoLabel
    Left = 1320
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>588</i>'
  end
  object Label589: TKorvoLabel
    Left = 1440
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>589</i>'
  end
  object Label590: TKorvoLabel
    Left = 1560
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>590</i>'
  end
  object Label591: TKorvoLabel
    Left = 1680
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>591</i>'
  end
  object Label592: TKorvoLabel
    Left = 1800
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>592</i>'
  end
  object Label593: TKorvoLabel
    Left = 1920
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>593</i>'
  end
  object Label594: TKorvoLabel
    Left = 2040
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>594</i>'
  end
  object Label595: TKorvoLabel
    Left = 2160
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>595</i>'
  end
  object Label596: TKorvoLabel
    Left = 2280
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>596</i>'
  end
  object Label597: TKorvoLabel
    Left = 2400
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>597</i>'
  end
  object Label598: TKorvoLabel
    Left = 2520
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>598</i>'
  end
  object Label599: TKorvoLabel
    Left = 2640
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>599</i>'
  end
  object Label600: TKorvoLabel
    Left = 2760
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>600</i>'
  end
  object Label601: TKorvoLabel
    Left = 2880
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>601</i>'
  end
  object Label602: TKorvoLabel
    Left = 3000
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>602</i>'
  end
  object Label603: TKorvoLabel
    Left = 3120
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>603</i>'
  end
  object Label604: TKorvoLabel
    Left = 3240
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>604</i>'
  end
  object Label605: TKorvoLabel
    Left = 3360
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>605</i>'
  end
  object Label606: TKorvoLabel
    Left = 3480
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>606</i>'
  end
  object Label607: TKorvoLabel
    Left = 3600
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>607</i>'
  end
  object Label608: TKorvoLabel
    Left = 3720
    Top = 540
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>608</i>'
  end
  object Label609: TKorvoLabel
    Left = 0
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>609</i>'
  end
  object Label610: TKorvoLabel
    Left = 120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>610</i>'
  end
  object Label611: TKorvoLabel
    Left = 240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>611</i>'
  end
  object Label612: TKorvoLabel
    Left = 360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>612</i>'
  end
  object Label613: TKorvoLabel
    Left = 480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>613</i>'
  end
  object Label614: TKorvoLabel
    Left = 600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>614</i>'
  end
  object Label615: TKorvoLabel
    Left = 720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>615</i>'
  end
  object Label616: TKorvoLabel
    Left = 840
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>616</i>'
  end
  object Label617: TKorvoLabel
    Left = 960
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>617</i>'
  end
  object Label618: TKorvoLabel
    Left = 1080
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>618</i>'
  end
  object Label619: TKorvoLabel
    Left = 1200
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>619</i>'
  end
  object Label620: TKorvoLabel
    Left = 1320
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>620</i>'
  end
  object Label621: TKorvoLabel
    Left = 1440
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>621</i>'
  end
  object Label622: TKorvoLabel
    Left = 1560
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>622</i>'
  end
  object Label623: TKorvoLabel
    Left = 1680
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>623</i>'
  end
  object Label624: TKorvoLabel
    Left = 1800
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>624</i>'
  end
  object Label625: TKorvoLabel
    Left = 1920
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>625</i>'
  end
  object Label626: TKorvoLabel
    Left = 2040
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>626</i>'
  end
  object Label627: TKorvoLabel
    Left = 2160
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>627</i>'
  end
  object Label628: TKorvoLabel
    Left = 2280
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>628</i>'
  end
  object Label629: TKorvoLabel
    Left = 2400
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>629</i>'
  end
  object Label630: TKorvoLabel
    Left = 2520
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>630</i>'
  end
  object Label631: TKorvoLabel
    Left = 2640
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>631</i>'
  end
  object Label632: TKorvoLabel
    Left = 2760
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>632</i>'
  end
  object Label633: TKorvoLabel
    Left = 2880
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>633</i>'
  end
  object Label634: TKorvoLabel
    Left = 3000
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>634</i>'
  end
  object Label635: TKorvoLabel
    Left = 3120
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>635</i>'
  end
  object Label636: TKorvoLabel
    Left = 3240
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>636</i>'
  end
  object Label637: TKorvoLabel
    Left = 3360
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>637</i>'
  end
  object Label638: TKorvoLabel
    Left = 3480
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>638</i>'
  end
  object Label639: TKorvoLabel
    Left = 3600
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>639</i>'
  end
  object Label640: TKorvoLabel
    Left = 3720
    Top = 570
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>640</i>'
  end
  object Label641: TKorvoLabel
    Left = 0
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>641</i>'
  end
  object Label642: TKorvoLabel
    Left = 120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>642</i>'
  end
  object Label643: TKorvoLabel
    Left = 240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>643</i>'
  end
  object Label644: TKorvoLabel
    Left = 360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>644</i>'
  end
  object Label645: TKorvoLabel
    Left = 480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>645</i>'
  end
  object Label646: TKorvoLabel
    Left = 600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>646</i>'
  end
  object Label647: TKorvoLabel
    Left = 720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>647</i>'
  end
  object Label648: TKorvoLabel
    Left = 840
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>648</i>'
  end
  object Label649: TKorvoLabel
    Left = 960
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>649</i>'
  end
  object Label650: TKorvoLabel
    Left = 1080
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>650</i>'
  end
  object Label651: TKorvoLabel
    Left = 1200
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>651</i>'
  end
  object Label652: TKorvoLabel
    Left = 1320
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>652</i>'
  end
  object Label653: TKorvoLabel
    Left = 1440
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>653</i>'
  end
  object Label654: TKorvoLabel
    Left = 1560
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>654</i>'
  end
  object Label655: TKorvoLabel
    Left = 1680
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>655</i>'
  end
  object Label656: TKorvoLabel
    Left = 1800
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>656</i>'
  end
  object Label657: TKorvoLabel
    Left = 1920
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>657</i>'
  end
  object Label658: TKorvoLabel
    Left = 2040
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>658</i>'
  end
  object Label659: TKorvoLabel
    Left = 2160
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>659</i>'
  end
  object Label660: TKorvoLabel
    Left = 2280
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>660</i>'
  end
  object Label661: TKorvoLabel
    Left = 2400
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>661</i>'
  end
  object Label662: TKorvoLabel
    Left = 2520
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>662</i>'
  end
  object Label663: TKorvoLabel
    Left = 2640
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>663</i>'
  end
  object Label664: TKorvoLabel
    Left = 2760
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>664</i>'
  end
  object Label665: TKorvoLabel
    Left = 2880
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>665</i>'
  end
  object Label666: TKorvoLabel
    Left = 3000
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>666</i>'
  end
  object Label667: TKorvoLabel
    Left = 3120
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>667</i>'
  end
  object Label668: TKorvoLabel
    Left = 3240
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>668</i>'
  end
  object Label669: TKorvoLabel
    Left = 3360
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>669</i>'
  end
  object Label670: TKorvoLabel
    Left = 3480
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>670</i>'
  end
  object Label671: TKorvoLabel
    Left = 3600
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>671</i>'
  end
  object Label672: TKorvoLabel
    Left = 3720
    Top = 600
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>672</i>'
  end
  object Label673: TKorvoLabel
    Left = 0
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>673</i>'
  end
  object Label674: TKorvoLabel
    Left = 120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>674</i>'
  end
  object Label675: TKorvoLabel
    Left = 240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>675</i>'
  end
  object Label676: TKorvoLabel
    Left = 360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>676</i>'
  end
  object Label677: TKorvoLabel
    Left = 480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>677</i>'
  end
  object Label678: TKorvoLabel
    Left = 600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>678</i>'
  end
  object Label679: TKorvoLabel
    Left = 720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>679</i>'
  end
  object Label680: TKorvoLabel
    Left = 840
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>680</i>'
  end
  object Label681: TKorvoLabel
    Left = 960
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>681</i>'
  end
  object Label682: TKorvoLabel
    Left = 1080
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>682</i>'
  end
  object Label683: TKorvoLabel
    Left = 1200
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>683</i>'
  end
  object Label684: TKorvoLabel
    Left = 1320
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>684</i>'
  end
  object Label685: TKorvoLabel
    Left = 1440
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>685</i>'
  end
  object Label686: TKorvoLabel
    Left = 1560
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>686</i>'
  end
  object Label687: TKorvoLabel
    Left = 1680
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>687</i>'
  end
  object Label688: TKorvoLabel
    Left = 1800
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>688</i>'
  end
  object Label689: TKorvoLabel
    Left = 1920
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>689</i>'
  end
  object Label690: TKorvoLabel
    Left = 2040
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>690</i>'
  end
  object Label691: TKorvoLabel
    Left = 2160
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>691</i>'
  end
  object Label692: TKorvoLabel
    Left = 2280
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>692</i>'
  end
  object Label693: TKorvoLabel
    Left = 2400
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>693</i>'
  end
  object Label694: TKorvoLabel
    Left = 2520
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>694</i>'
  end
  object Label695: TKorvoLabel
    Left = 2640
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>695</i>'
  end
  object Label696: TKorvoLabel
    Left = 2760
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>696</i>'
  end
  object Label697: TKorvoLabel
    Left = 2880
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>697</i>'
  end
  object Label698: TKorvoLabel
    Left = 3000
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>698</i>'
  end
  object Label699: TKorvoLabel
    Left = 3120
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>699</i>'
  end
  object Label700: TKorvoLabel
    Left = 3240
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>700</i>'
  end
  object Label701: TKorvoLabel
    Left = 3360
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>701</i>'
  end
  object Label702: TKorvoLabel
    Left = 3480
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>702</i>'
  end
  object Label703: TKorvoLabel
    Left = 3600
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>703</i>'
  end
  object Label704: TKorvoLabel
    Left = 3720
    Top = 630
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>704</i>'
  end
  object Label705: TKorvoLabel
    Left = 0
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>705</i>'
  end
  object Label706: TKorvoLabel
    Left = 120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>706</i>'
  end
  object Label707: TKorvoLabel
    Left = 240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>707</i>'
  end
  object Label708: TKorvoLabel
    Left = 360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>708</i>'
  end
  object Label709: TKorvoLabel
    Left = 480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>709</i>'
  end
  object Label710: TKorvoLabel
    Left = 600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>710</i>'
  end
  object Label711: TKorvoLabel
    Left = 720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>711</i>'
  end
  object Label712: TKorvoLabel
    Left = 840
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>712</i>'
  end
  object Label713: TKorvoLabel
    Left = 960
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>713</i>'
  end
  object Label714: TKorvoLabel
    Left = 1080
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>714</i>'
  end
  object Label715: TKorvoLabel
    Left = 1200
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>715</i>'
  end
  object Label716: TKorvoLabel
    Left = 1320
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>716</i>'
  end
  object Label717: TKorvoLabel
    Left = 1440
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>717</i>'
  end
  object Label718: TKorvoLabel
    Left = 1560
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>718</i>'
  end
  object Label719: TKorvoLabel
    Left = 1680
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>719</i>'
  end
  object Label720: TKorvoLabel
    Left = 1800
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>720</i>'
  end
  object Label721: TKorvoLabel
    Left = 1920
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>721</i>'
  end
  object Label722: TKorvoLabel
    Left = 2040
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>722</i>'
  end
  object Label723: TKorvoLabel
    Left = 2160
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>723</i>'
  end
  object Label724: TKorvoLabel
    Left = 2280
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>724</i>'
  end
  object Label725: TKorvoLabel
    Left = 2400
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>725</i>'
  end
  object Label726: TKorvoLabel
    Left = 2520
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>726</i>'
  end
  object Label727: TKorvoLabel
    Left = 2640
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>727</i>'
  end
  object Label728: TKorvoLabel
    Left = 2760
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>728</i>'
  end
  object Label729: TKorvoLabel
    Left = 2880
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>729</i>'
  end
  object Label730: TKorvoLabel
    Left = 3000
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>730</i>'
  end
  object Label731: TKorvoLabel
    Left = 3120
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>731</i>'
  end
  object Label732: TKorvoLabel
    Left = 3240
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>732</i>'
  end
  object Label733: TKorvoLabel
    Left = 3360
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>733</i>'
  end
  object Label734: TKorvoLabel
    Left = 3480
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>734</i>'
  end
  object Label735: TKorvoLabel
    Left = 3600
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>735</i>'
  end
  object Label736: TKorvoLabel
    Left = 3720
    Top = 660
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>736</i>'
  end
  object Label737: TKorvoLabel
    Left = 0
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>737</i>'
  end
  object Label738: TKorvoLabel
    Left = 120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>738</i>'
  end
  object Label739: TKorvoLabel
    Left = 240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>739</i>'
  end
  object Label740: TKorvoLabel
    Left = 360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>740</i>'
  end
  object Label741: TKorvoLabel
    Left = 480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>741</i>'
  end
  object Label742: TKorvoLabel
    Left = 600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>742</i>'
  end
  object Label743: TKorvoLabel
    Left = 720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>743</i>'
  end
  object Label744: TKorvoLabel
    Left = 840
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>744</i>'
  end
  object Label745: TKorvoLabel
    Left = 960
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>745</i>'
  end
  object Label746: TKorvoLabel
    Left = 1080
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>746</i>'
  end
  object Label747: TKorvoLabel
    Left = 1200
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>747</i>'
  end
  object Label748: TKorvoLabel
    Left = 1320
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>748</i>'
  end
  object Label749: TKorvoLabel
    Left = 1440
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>749</i>'
  end
  object Label750: TKorvoLabel
    Left = 1560
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>750</i>'
  end
  object Label751: TKorvoLabel
    Left = 1680
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>751</i>'
  end
  object Label752: TKorvoLabel
    Left = 1800
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>752</i>'
  end
  object Label753: TKorvoLabel
    Left = 1920
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>753</i>'
  end
  object Label754: TKorvoLabel
    Left = 2040
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>754</i>'
  end
  object Label755: TKorvoLabel
    Left = 2160
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>755</i>'
  end
  object Label756: TKorvoLabel
    Left = 2280
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>756</i>'
  end
  object Label757: TKorvoLabel
    Left = 2400
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>757</i>'
  end
  object Label758: TKorvoLabel
    Left = 2520
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>758</i>'
  end
  object Label759: TKorvoLabel
    Left = 2640
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>759</i>'
  end
  object Label760: TKorvoLabel
    Left = 2760
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>760</i>'
  end
  object Label761: TKorvoLabel
    Left = 2880
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>761</i>'
  end
  object Label762: TKorvoLabel
    Left = 3000
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>762</i>'
  end
  object Label763: TKorvoLabel
    Left = 3120
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>763</i>'
  end
  object Label764: TKorvoLabel
    Left = 3240
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>764</i>'
  end
  object Label765: TKorvoLabel
    Left = 3360
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>765</i>'
  end
  object Label766: TKorvoLabel
    Left = 3480
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>766</i>'
  end
  object Label767: TKorvoLabel
    Left = 3600
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>767</i>'
  end
  object Label768: TKorvoLabel
    Left = 3720
    Top = 690
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>768</i>'
  end
  object Label769: TKorvoLabel
    Left = 0
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>769</i>'
  end
  object Label770: TKorvoLabel
    Left = 120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>770</i>'
  end
  object Label771: TKorvoLabel
    Left = 240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>771</i>'
  end
  object Label772: TKorvoLabel
    Left = 360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>772</i>'
  end
  object Label773: TKorvoLabel
    Left = 480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>773</i>'
  end
  object Label774: TKorvoLabel
    Left = 600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>774</i>'
  end
  object Label775: TKorvoLabel
    Left = 720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>775</i>'
  end
  object Label776: TKorvoLabel
    Left = 840
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>776</i>'
  end
  object Label777: TKorvoLabel
    Left = 960
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>777</i>'
  end
  object Label778: TKorvoLabel
    Left = 1080
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>778</i>'
  end
  object Label779: TKorvoLabel
    Left = 1200
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>779</i>'
  end
  object Label780: TKorvoLabel
    Left = 1320
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>780</i>'
  end
  object Label781: TKorvoLabel
    Left = 1440
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>781</i>'
  end
  object Label782: TKorvoLabel
    Left = 1560
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>782</i>'
  end
  object Label783: TKorvoLabel
    Left = 1680
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>783</i>'
  end
  object Label784: TKorvoLabel
    Left = 1800
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>784</i>'
  end
  object Label785: TKorvoLabel
    Left = 1920
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>785</i>'
  end
  object Label786: TKorvoLabel
    Left = 2040
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>786</i>'
  end
  object Label787: TKorvoLabel
    Left = 2160
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>787</i>'
  end
  object Label788: TKorvoLabel
    Left = 2280
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>788</i>'
  end
  object Label789: TKorvoLabel
    Left = 2400
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>789</i>'
  end
  object Label790: TKorvoLabel
    Left = 2520
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>790</i>'
  end
  object Label791: TKorvoLabel
    Left = 2640
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>791</i>'
  end
  object Label792: TKorvoLabel
    Left = 2760
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>792</i>'
  end
  object Label793: TKorvoLabel
    Left = 2880
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>793</i>'
  end
  object Label794: TKorvoLabel
    Left = 3000
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>794</i>'
  end
  object Label795: TKorvoLabel
    Left = 3120
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>795</i>'
  end
  object Label796: TKorvoLabel
    Left = 3240
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>796</i>'
  end
  object Label797: TKorvoLabel
    Left = 3360
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>797</i>'
  end
  object Label798: TKorvoLabel
    Left = 3480
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>798</i>'
  end
  object Label799: TKorvoLabel
    Left = 3600
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>799</i>'
  end
  object Label800: TKorvoLabel
    Left = 3720
    Top = 720
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>800</i>'
  end
  object Label801: TKorvoLabel
    Left = 0
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>801</i>'
  end
  object Label802: TKorvoLabel
    Left = 120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>802</i>'
  end
  object Label803: TKorvoLabel
    Left = 240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>803</i>'
  end
  object Label804: TKorvoLabel
    Left = 360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>804</i>'
  end
  object Label805: TKorvoLabel
    Left = 480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>805</i>'
  end
  object Label806: TKorvoLabel
    Left = 600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>806</i>'
  end
  object Label807: TKorvoLabel
    Left = 720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>807</i>'
  end
  object Label808: TKorvoLabel
    Left = 840
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>808</i>'
  end
  object Label809: TKorvoLabel
    Left = 960
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>809</i>'
  end
  object Label810: TKorvoLabel
    Left = 1080
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>810</i>'
  end
  object Label811: TKorvoLabel
    Left = 1200
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>811</i>'
  end
  object Label812: TKorvoLabel
    Left = 1320
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>812</i>'
  end
  object Label813: TKorvoLabel
    Left = 1440
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>813</i>'
  end
  object Label814: TKorvoLabel
    Left = 1560
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>814</i>'
  end
  object Label815: TKorvoLabel
    Left = 1680
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>815</i>'
  end
  object Label816: TKorvoLabel
    Left = 1800
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>816</i>'
  end
  object Label817: TKorvoLabel
    Left = 1920
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>817</i>'
  end
  object Label818: TKorvoLabel
    Left = 2040
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>818</i>'
  end
  object Label819: TKorvoLabel
    Left = 2160
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>819</i>'
  end
  object Label820: TKorvoLabel
    Left = 2280
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>820</i>'
  end
  object Label821: TKorvoLabel
    Left = 2400
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>821</i>'
  end
  object Label822: TKorvoLabel
    Left = 2520
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>822</i>'
  end
  object Label823: TKorvoLabel
    Left = 2640
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>823</i>'
  end
  object Label824: TKorvoLabel
    Left = 2760
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>824</i>'
  end
  object Label825: TKorvoLabel
    Left = 2880
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>825</i>'
  end
  object Label826: TKorvoLabel
    Left = 3000
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>826</i>'
  end
  object Label827: TKorvoLabel
    Left = 3120
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>827</i>'
  end
  object Label828: TKorvoLabel
    Left = 3240
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>828</i>'
  end
  object Label829: TKorvoLabel
    Left = 3360
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>829</i>'
  end
  object Label830: TKorvoLabel
    Left = 3480
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>830</i>'
  end
  object Label831: TKorvoLabel
    Left = 3600
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>831</i>'
  end
  object Label832: TKorvoLabel
    Left = 3720
    Top = 750
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>832</i>'
  end
  object Label833: TKorvoLabel
    Left = 0
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>833</i>'
  end
  object Label834: TKorvoLabel
    Left = 120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>834</i>'
  end
  object Label835: TKorvoLabel
    Left = 240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>835</i>'
  end
  object Label836: TKorvoLabel
    Left = 360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>836</i>'
  end
  object Label837: TKorvoLabel
    Left = 480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>837</i>'
  end
  object Label838: TKorvoLabel
    Left = 600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>838</i>'
  end
  object Label839: TKorvoLabel
    Left = 720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>839</i>'
  end
  object Label840: TKorvoLabel
    Left = 840
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>840</i>'
  end
  object Label841: TKorvoLabel
    Left = 960
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>841</i>'
  end
  object Label842: TKorvoLabel
    Left = 1080
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>842</i>'
  end
  object Label843: TKorvoLabel
    Left = 1200
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>843</i>'
  end
  object Label844: TKorvoLabel
    Left = 1320
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>844</i>'
  end
  object Label845: TKorvoLabel
    Left = 1440
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>845</i>'
  end
  object Label846: TKorvoLabel
    Left = 1560
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>846</i>'
  end
  object Label847: TKorvoLabel
    Left = 1680
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>847</i>'
  end
  object Label848: TKorvoLabel
    Left = 1800
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>848</i>'
  end
  object Label849: TKorvoLabel
    Left = 1920
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>849</i>'
  end
  object Label850: TKorvoLabel
    Left = 2040
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>850</i>'
  end
  object Label851: TKorvoLabel
    Left = 2160
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>851</i>'
  end
  object Label852: TKorvoLabel
    Left = 2280
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>852</i>'
  end
  object Label853: TKorvoLabel
    Left = 2400
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>853</i>'
  end
  object Label854: TKorvoLabel
    Left = 2520
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>854</i>'
  end
  object Label855: TKorvoLabel
    Left = 2640
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>855</i>'
  end
  object Label856: TKorvoLabel
    Left = 2760
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>856</i>'
  end
  object Label857: TKorvoLabel
    Left = 2880
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>857</i>'
  end
  object Label858: TKorvoLabel
    Left = 3000
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>858</i>'
  end
  object Label859: TKorvoLabel
    Left = 3120
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>859</i>'
  end
  object Label860: TKorvoLabel
    Left = 3240
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>860</i>'
  end
  object Label861: TKorvoLabel
    Left = 3360
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>861</i>'
  end
  object Label862: TKorvoLabel
    Left = 3480
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>862</i>'
  end
  object Label863: TKorvoLabel
    Left = 3600
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>863</i>'
  end
  object Label864: TKorvoLabel
    Left = 3720
    Top = 780
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>864</i>'
  end
  object Label865: TKorvoLabel
    Left = 0
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>865</i>'
  end
  object Label866: TKorvoLabel
    Left = 120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>866</i>'
  end
  object Label867: TKorvoLabel
    Left = 240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>867</i>'
  end
  object Label868: TKorvoLabel
    Left = 360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>868</i>'
  end
  object Label869: TKorvoLabel
    Left = 480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>869</i>'
  end
  object Label870: TKorvoLabel
    Left = 600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>870</i>'
  end
  object Label871: TKorvoLabel
    Left = 720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>871</i>'
  end
  object Label872: TKorvoLabel
    Left = 840
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>872</i>'
  end
  object Label873: TKorvoLabel
    Left = 960
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>873</i>'
  end
  object Label874: TKorvoLabel
    Left = 1080
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>874</i>'
  end
  object Label875: TKorvoLabel
    Left = 1200
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>875</i>'
  end
  object Label876: TKorvoLabel
    Left = 1320
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>876</i>'
  end
  object Label877: TKorvoLabel
    Left = 1440
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>877</i>'
  end
  object Label878: TKorvoLabel
    Left = 1560
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>878</i>'
  end
  object Label879: TKorvoLabel
    Left = 1680
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>879</i>'
  end
  object Label880: TKorvoLabel
    Left = 1800
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>880</i>'
  end
  object Label881: TKorvoLabel
    Left = 1920
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>881</i>'
  end
  object Label882: TKorvoLabel
    Left = 2040
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>882</i>'
  end
  object Label883: TKorvoLabel
    Left = 2160
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>883</i>'
  end
  object Label884: TKorvoLabel
    Left = 2280
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>884</i>'
  end
  object Label885: TKorvoLabel
    Left = 2400
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>885</i>'
  end
  object Label886: TKorvoLabel
    Left = 2520
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>886</i>'
  end
  object Label887: TKorvoLabel
    Left = 2640
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>887</i>'
  end
  object Label888: TKorvoLabel
    Left = 2760
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>888</i>'
  end
  object Label889: TKorvoLabel
    Left = 2880
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>889</i>'
  end
  object Label890: TKorvoLabel
    Left = 3000
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>890</i>'
  end
  object Label891: TKorvoLabel
    Left = 3120
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>891</i>'
  end
  object Label892: TKorvoLabel
    Left = 3240
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>892</i>'
  end
  object Label893: TKorvoLabel
    Left = 3360
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>893</i>'
  end
  object Label894: TKorvoLabel
    Left = 3480
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>894</i>'
  end
  object Label895: TKorvoLabel
    Left = 3600
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>895</i>'
  end
  object Label896: TKorvoLabel
    Left = 3720
    Top = 810
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>896</i>'
  end
  object Label897: TKorvoLabel
    Left = 0
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>897</i>'
  end
  object Label898: TKorvoLabel
    Left = 120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>898</i>'
  end
  object Label899: TKorvoLabel
    Left = 240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>899</i>'
  end
  object Label900: TKorvoLabel
    Left = 360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>900</i>'
  end
  object Label901: TKorvoLabel
    Left = 480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>901</i>'
  end
  object Label902: TKorvoLabel
    Left = 600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>902</i>'
  end
  object Label903: TKorvoLabel
    Left = 720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>903</i>'
  end
  object Label904: TKorvoLabel
    Left = 840
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>904</i>'
  end
  object Label905: TKorvoLabel
    Left = 960
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>905</i>'
  end
  object Label906: TKorvoLabel
    Left = 1080
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>906</i>'
  end
  object Label907: TKorvoLabel
    Left = 1200
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>907</i>'
  end
  object Label908: TKorvoLabel
    Left = 1320
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>908</i>'
  end
  object Label909: TKorvoLabel
    Left = 1440
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>909</i>'
  end
  object Label910: TKorvoLabel
    Left = 1560
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>910</i>'
  end
  object Label911: TKorvoLabel
    Left = 1680
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>911</i>'
  end
  object Label912: TKorvoLabel
    Left = 1800
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>912</i>'
  end
  object Label913: TKorvoLabel
    Left = 1920
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>913</i>'
  end
  object Label914: TKorvoLabel
    Left = 2040
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>914</i>'
  end
  object Label915: TKorvoLabel
    Left = 2160
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>915</i>'
  end
  object Label916: TKorvoLabel
    Left = 2280
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>916</i>'
  end
  object Label917: TKorvoLabel
    Left = 2400
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>917</i>'
  end
  object Label918: TKorvoLabel
    Left = 2520
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>918</i>'
  end
  object Label919: TKorvoLabel
    Left = 2640
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>919</i>'
  end
  object Label920: TKorvoLabel
    Left = 2760
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>920</i>'
  end
  object Label921: TKorvoLabel
    Left = 2880
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>921</i>'
  end
  object Label922: TKorvoLabel
    Left = 3000
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>922</i>'
  end
  object Label923: TKorvoLabel
    Left = 3120
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>923</i>'
  end
  object Label924: TKorvoLabel
    Left = 3240
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>924</i>'
  end
  object Label925: TKorvoLabel
    Left = 3360
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>925</i>'
  end
  object Label926: TKorvoLabel
    Left = 3480
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>926</i>'
  end
  object Label927: TKorvoLabel
    Left = 3600
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>927</i>'
  end
  object Label928: TKorvoLabel
    Left = 3720
    Top = 840
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>928</i>'
  end
  object Label929: TKorvoLabel
    Left = 0
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>929</i>'
  end
  object Label930: TKorvoLabel
    Left = 120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>930</i>'
  end
  object Label931: TKorvoLabel
    Left = 240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>931</i>'
  end
  object Label932: TKorvoLabel
    Left = 360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>932</i>'
  end
  object Label933: TKorvoLabel
    Left = 480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>933</i>'
  end
  object Label934: TKorvoLabel
    Left = 600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>934</i>'
  end
  object Label935: TKorvoLabel
    Left = 720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>935</i>'
  end
  object Label936: TKorvoLabel
    Left = 840
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>936</i>'
  end
  object Label937: TKorvoLabel
    Left = 960
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>937</i>'
  end
  object Label938: TKorvoLabel
    Left = 1080
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>938</i>'
  end
  object Label939: TKorvoLabel
    Left = 1200
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>939</i>'
  end
  object Label940: TKorvoLabel
    Left = 1320
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>940</i>'
  end
  object Label941: TKorvoLabel
    Left = 1440
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>941</i>'
  end
  object Label942: TKorvoLabel
    Left = 1560
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>942</i>'
  end
  object Label943: TKorvoLabel
    Left = 1680
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>943</i>'
  end
  object Label944: TKorvoLabel
    Left = 1800
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>944</i>'
  end
  object Label945: TKorvoLabel
    Left = 1920
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>945</i>'
  end
  object Label946: TKorvoLabel
    Left = 2040
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>946</i>'
  end
  object Label947: TKorvoLabel
    Left = 2160
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>947</i>'
  end
  object Label948: TKorvoLabel
    Left = 2280
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>948</i>'
  end
  object Label949: TKorvoLabel
    Left = 2400
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>949</i>'
  end
  object Label950: TKorvoLabel
    Left = 2520
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>950</i>'
  end
  object Label951: TKorvoLabel
    Left = 2640
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>951</i>'
  end
  object Label952: TKorvoLabel
    Left = 2760
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>952</i>'
  end
  object Label953: TKorvoLabel
    Left = 2880
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>953</i>'
  end
  object Label954: TKorvoLabel
    Left = 3000
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>954</i>'
  end
  object Label955: TKorvoLabel
    Left = 3120
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>955</i>'
  end
  object Label956: TKorvoLabel
    Left = 3240
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>956</i>'
  end
  object Label957: TKorvoLabel
    Left = 3360
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>957</i>'
  end
  object Label958: TKorvoLabel
    Left = 3480
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>958</i>'
  end
  object Label959: TKorvoLabel
    Left = 3600
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>959</i>'
  end
  object Label960: TKorvoLabel
    Left = 3720
    Top = 870
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>960</i>'
  end
  object Label961: TKorvoLabel
    Left = 0
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>961</i>'
  end
  object Label962: TKorvoLabel
    Left = 120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>962</i>'
  end
  object Label963: TKorvoLabel
    Left = 240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>963</i>'
  end
  object Label964: TKorvoLabel
    Left = 360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>964</i>'
  end
  object Label965: TKorvoLabel
    Left = 480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>965</i>'
  end
  object Label966: TKorvoLabel
    Left = 600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>966</i>'
  end
  object Label967: TKorvoLabel
    Left = 720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>967</i>'
  end
  object Label968: TKorvoLabel
    Left = 840
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>968</i>'
  end
  object Label969: TKorvoLabel
    Left = 960
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>969</i>'
  end
  object Label970: TKorvoLabel
    Left = 1080
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>970</i>'
  end
  object Label971: TKorvoLabel
    Left = 1200
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>971</i>'
  end
  object Label972: TKorvoLabel
    Left = 1320
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>972</i>'
  end
  object Label973: TKorvoLabel
    Left = 1440
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>973</i>'
  end
  object Label974: TKorvoLabel
    Left = 1560
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>974</i>'
  end
  object Label975: TKorvoLabel
    Left = 1680
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>975</i>'
  end
  object Label976: TKorvoLabel
    Left = 1800
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>976</i>'
  end
  object Label977: TKorvoLabel
    Left = 1920
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>977</i>'
  end
  object Label978: TKorvoLabel
    Left = 2040
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>978</i>'
  end
  object Label979: TKorvoLabel
    Left = 2160
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>979</i>'
  end
  object Label980: TKorvoLabel
    Left = 2280
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>980</i>'
  end
  object Label981: TKorvoLabel
    Left = 2400
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>981</i>'
  end
  object Label982: TKorvoLabel
    Left = 2520
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>982</i>'
  end
  object Label983: TKorvoLabel
    Left = 2640
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>983</i>'
  end
  object Label984: TKorvoLabel
    Left = 2760
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>984</i>'
  end
  object Label985: TKorvoLabel
    Left = 2880
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>985</i>'
  end
  object Label986: TKorvoLabel
    Left = 3000
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>986</i>'
  end
  object Label987: TKorvoLabel
    Left = 3120
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>987</i>'
  end
  object Label988: TKorvoLabel
    Left = 3240
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>988</i>'
  end
  object Label989: TKorvoLabel
    Left = 3360
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>989</i>'
  end
  object Label990: TKorvoLabel
    Left = 3480
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>990</i>'
  end
  object Label991: TKorvoLabel
    Left = 3600
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>991</i>'
  end
  object Label992: TKorvoLabel
    Left = 3720
    Top = 900
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>992</i>'
  end
  object Label993: TKorvoLabel
    Left = 0
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>993</i>'
  end
  object Label994: TKorvoLabel
    Left = 120
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>994</i>'
  end
  object Label995: TKorvoLabel
    Left = 240
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>995</i>'
  end
  object Label996: TKorvoLabel
    Left = 360
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>996</i>'
  end
  object Label997: TKorvoLabel
    Left = 480
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>997</i>'
  end
  object Label998: TKorvoLabel
    Left = 600
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>998</i>'
  end
  object Label999: TKorvoLabel
    Left = 720
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>999</i>'
  end
  object Label1000: TKorvoLabel
    Left = 840
    Top = 930
    Width = 116
    Height = 20
    AutoSize = False
    Caption = '<b>Label</b> <i>1000</i>'
  end
end
